/*
 * Turns the unit system number into the set of conversion factors that the routines read.
 */
#include "common/unit_factors.h"

#include <string>

#include "common/codes.h"
#include "common/constants.h"
#include "common/errors.h"

namespace varno {

UnitFactors make_unit_factors(int unit_system) {
  UnitFactors u;
  u.unit_system = unit_system;
  if (unit_system == unit_system::ENGLISH) {
    u.english = true;
    u.diameter_per_length = INCHES_PER_FOOT;
    u.diameter_squared_per_area = SQUARE_INCHES_PER_SQUARE_FOOT;
    u.given_area_per_area = SQUARE_INCHES_PER_SQUARE_FOOT;
    u.psf_per_stress = PSF_PER_KSF;
    u.reference_pressure = PA_ENGLISH_KSF;
  } else if (unit_system == unit_system::SI) {
    u.si = true;
    u.diameter_per_length = MM_PER_METRE;
    u.diameter_squared_per_area = SQUARE_MM_PER_SQUARE_METRE;
    // Given SI areas are already in m2 and need no scaling; areas formed from mm diameters still
    // do.
    u.given_area_per_area = 1.0;
    u.psf_per_stress = 1.0;
    u.reference_pressure = PA_SI_KPA;
  } else {
    // The default unit system 0 ends here too, so the number must be read before this call.
    throw InternalError("no unit factors for unit system " + std::to_string(unit_system));
  }
  return u;
}

}  // namespace varno
