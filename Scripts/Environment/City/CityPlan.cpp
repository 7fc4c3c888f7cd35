/*
 * Picks a block's district by how far out it lies, starting from the last and moving to smaller
 * reaches that cover it.
 */
#include "Scripts/Environment/City/CityPlan.h"

namespace varnel {

VARNEL_REGISTER(CityPlan)

const CityDistrict* CityPlan::DistrictAt(float reachShare) const {
    if (districts.empty())
        return nullptr;
    const CityDistrict* nearest = &districts.back();
    for (const CityDistrict& district : districts)
        if (district.reach >= reachShare && district.reach < nearest->reach)
            nearest = &district;
    return nearest;
}

} // namespace varnel
