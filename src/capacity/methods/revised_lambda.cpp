// The Revised Lambda method (Kraft, Focht and Amerasinghe, 1981, "Friction capacity of piles
// driven into clay", J. Geotech. Eng. Div. ASCE 107(GT11)): the total side resistance of a pile
// embedded to x is lambda (mean p'v + 2 mean su) times the perimeter times x, lambda falling with
// the logarithm of the pile-soil stiffness ratio.
//
// The method's side-friction routine goes in this file: it forms its cumulative side resistance
// by its own rule (its row of the method table has no common accumulation), sharing the row
// count, the row depths, the row maxima and the LRFD factors of capacity/side_resistance, and
// writes its rows into the method's results. It writes no soil plug pairs: its tip forms them.
#include "capacity/methods/revised_lambda.h"
