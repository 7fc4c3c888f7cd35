/*
 * Holds a lookup from indicator type to indicator, for other code to fill and read.
 */
#pragma once

#include "Engine/UI/Indicators/OffScreenIndicator.h"

namespace varnel {

class OffScreenIndicatorContainer : public Component {
public:
    OrderedMap<OffScreenIndicatorType, Handle<OffScreenIndicator>> Indicators;

    VARNEL_CLASS(OffScreenIndicatorContainer, Component, Indicators)
};

} // namespace varnel
