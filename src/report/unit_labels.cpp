/*
 * Picks the report labels by the English flag; the blank padding keeps both variants of a label
 * equally wide.
 */
#include "report/unit_labels.h"

namespace varno {

void set_unit_labels(ReportTexts& texts, const UnitFactors& units) {
  const bool english = units.english;
  texts.length_label = english ? "FT." : "M. ";
  texts.small_length_label = english ? "IN." : "MM.";
  texts.force_label = english ? "KIP" : "KN.";
  texts.stress_label = english ? "KSF" : "KPA";
  texts.unit_weight_label = english ? "LB/FT^3" : "KN/M^3 ";
  texts.area_label = english ? "IN2" : "M2 ";
}

}  // namespace varno
