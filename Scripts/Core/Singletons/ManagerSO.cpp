/*
 * Logs and stops for a disabled manager; otherwise leaves creating the companion to the subclass's
 * GenerateInstance.
 */
#include "Scripts/Core/Singletons/ManagerSO.h"

namespace varnel {

VARNEL_REGISTER(ManagerAsset)

void ManagerAsset::Initialize() {
    CustomAsset::Initialize();
    if (!Enabled) {
        Log::Info("{} ({}) is disabled", Name(), ClassName());
        return;
    }
    Log::Info("Creating instance for {}", ClassName());
    GenerateInstance();
}

} // namespace varnel
