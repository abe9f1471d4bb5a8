#pragma once
// The Revised Lambda method (lambda 2) of Kraft, Focht and Amerasinghe (1981). Its tip is the
// API RP-2A tip (tip code 3, the end bearing of capacity/methods/api_rp2a) with the soil plug
// friction formed from the soil, so that nothing of the method's own is needed at the tip.
