#pragma once
// Design charts of the capacity methods, each a constant table looked up by the engine's one
// chart interpolation (common/chart.h).

namespace varno {

// API RP-2A (2010): limiting unit side friction (ksf) against the pile-soil friction angle
// delta (degrees); callers pass delta = phi - 5.
double lookup_api_friction_limit(double delta);
// API RP-2A (2010): bearing capacity factor Nq against delta = phi - 5.
double lookup_api_nq(double delta);
// US Army Corps of Engineers (EM 1110-2-2906): Nq against phi.
double lookup_usace_nq(double phi);
// Nordlund (FHWA): bearing capacity factor N'q against phi.
double lookup_nordlund_nq(double phi);
// Nordlund (FHWA): chart value of the limiting unit tip resistance against phi (limit 2 qL ksf).
double lookup_nordlund_limit_tip_resistance(double phi);
// Nordlund (FHWA): coefficient alpha_t against phi and the embedment ratio D/b.
double lookup_nordlund_alpha_t(double phi, double embedment_ratio);

// API RP-2A (2010): default limiting unit side friction of sand against phi (degrees), ksf or
// kPa (si), for the rows whose maximum unit friction asks for the default.
double lookup_api_default_max_unit_friction(double phi, bool si);
// API RP-2A (2010): limiting unit end bearing of sand against Nq, ksf or kPa (si).
double lookup_api_end_bearing_limit(double nq, bool si);

}  // namespace varno
