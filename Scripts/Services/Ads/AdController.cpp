/*
 * Spends a loaded ad: each load allows one show.
 */
#include "Scripts/Services/Ads/AdController.h"

namespace varnel {

bool AdBase::ShowAd() {
    if (!_isLoaded)
        return false;
    _isLoaded = false;
    return true;
}

} // namespace varnel
