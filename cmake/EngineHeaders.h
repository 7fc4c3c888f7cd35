#pragma once

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Random.h"
#include "Engine/Loop/Time.h"
#include "Engine/Scene/Scenes.h"
#include "cmake/StandardHeaders.h"
