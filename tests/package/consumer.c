/* Calls the installed engine with handshake codes it must refuse: a wrong first code gives 2,
 * a wrong second code 1, and neither touches a file. */
#include <stdio.h>

#include <varno/varno.h>

int main(void) {
  const int32_t wrong_first = IVARNO(VARNO_HANDSHAKE_FIRST + 1, VARNO_HANDSHAKE_SECOND);
  const int32_t wrong_second = IVARNO(VARNO_HANDSHAKE_FIRST, VARNO_HANDSHAKE_SECOND + 1);
  if (wrong_first != VARNO_RESULT_WRONG_FIRST_CODE || wrong_second != VARNO_RESULT_NOT_PROCEEDED) {
    fprintf(stderr, "unexpected results %d and %d\n", (int)wrong_first, (int)wrong_second);
    return 1;
  }
  printf("varno consumer: the installed engine answered the handshake\n");
  return 0;
}
