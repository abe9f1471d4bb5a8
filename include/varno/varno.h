/* The exported entry point of the VARNO axial pile engine.
 *
 * One call analyses one pile: before it, the caller writes names.dat into the current
 * directory (version text, three unused records, then the input data file, report file, plot
 * data file and CPT profile file names, one per record) together with the input files it names;
 * after it, the caller reads the report and the plot data file. Calls must not overlap.
 */
#ifndef VARNO_VARNO_H
#define VARNO_VARNO_H

#include <stdint.h>

#if defined(_WIN32) && (defined(_M_IX86) || defined(__i386__))
#define VARNO_CALL __stdcall
#else
#define VARNO_CALL
#endif

#if defined(_WIN32)
#define VARNO_EXPORT __declspec(dllexport)
#else
#define VARNO_EXPORT __attribute__((visibility("default")))
#endif

/* Handshake codes that the host passes to prove it speaks this interface. */
#define VARNO_HANDSHAKE_FIRST 27541
#define VARNO_HANDSHAKE_SECOND 90317

/* Result codes. */
#define VARNO_RESULT_COMPLETED 0 /* the analysis ran to its end */
#define VARNO_RESULT_NOT_PROCEEDED \
  1 /* stopped by an input check or an input error, or a wrong second handshake code */
#define VARNO_RESULT_WRONG_FIRST_CODE 2

#ifdef __cplusplus
extern "C" {
#endif

VARNO_EXPORT int32_t VARNO_CALL IVARNO(int32_t first_code, int32_t second_code);

#ifdef __cplusplus
}
#endif

#endif /* VARNO_VARNO_H */
