#include "net/wire_scramble.h"

#include "net/wire_constants.h"

// Positions below are 0-based (q = p - 1 of the 1-based rules). Each forward
// pass only ever mixes a byte with bytes that come later, or with bytes that
// a group has already finished, so each inverse undoes the steps in reverse
// order.
namespace wire {
namespace {

void TailKeys(uint8_t* b, size_t from, size_t m, uint8_t a, uint8_t c, uint8_t d) {
  const uint8_t k[3] = {a, c, d};
  for (size_t i = from, j = 0; i < m && j < 3; ++i, ++j) b[i] ^= k[j];
}

// Bytes outside whole groups in variants 5 and 6: odd positions (1-based)
// take `odd`, even positions `even`.
void OddEven(uint8_t* b, size_t from, size_t m, uint8_t odd, uint8_t even) {
  for (size_t q = from; q < m; ++q) b[q] ^= (q % 2 == 0) ? odd : even;
}

}  // namespace

void ScrambleBytes(uint8_t* b, size_t m, int variant) {
  if (m == 0) return;
  switch (variant) {
    case 0:
      if (m == 1) {
        b[0] ^= K1;
        break;
      }
      for (size_t q = 0; q + 2 < m; ++q) b[q] ^= b[q + 2];
      b[m - 2] ^= K1;
      b[m - 1] ^= K2;
      break;
    case 1:
      if (m <= 3) {
        TailKeys(b, 0, m, K1, K2, K3);
        break;
      }
      for (size_t q = 0; q + 3 < m; ++q) b[q] ^= b[q + 3];
      TailKeys(b, m - 3, m, K1, K2, K3);
      break;
    case 2: {
      if (m == 1) {
        b[0] ^= K1;
        break;
      }
      const size_t end = (m % 2 == 0) ? m : m - 1;
      for (size_t q = 0; q < end; ++q) {
        const size_t p = q + 1;
        if (p % 2 == 1)
          b[q] ^= b[q + 1];
        else if (p % 4 == 2)
          b[q] ^= K1;
        else
          b[q] ^= K2;
      }
      if (m % 2 == 1) b[m - 1] ^= K3;
      break;
    }
    case 3: {
      const size_t end = m - m % 4;
      for (size_t q = 0; q < end; ++q) {
        if ((q + 1) % 4 != 0)
          b[q] ^= b[q + 1];
        else
          b[q] ^= K1;
      }
      TailKeys(b, end, m, K1, K2, K3);
      break;
    }
    case 4: {
      const size_t end = m - m % 3;
      for (size_t g = 0; g < end; g += 3) {
        b[g + 2] ^= b[g + 1];
        b[g + 1] ^= b[g];
        b[g] ^= K2;
      }
      TailKeys(b, end, m, K1, K2, 0);
      break;
    }
    case 5: {
      const size_t end = m > 3 ? m - m % 4 : 0;
      for (size_t g = 0; g < end; g += 4) {
        b[g] ^= b[g + 2];
        b[g + 1] ^= b[g + 3];
        b[g + 2] ^= b[g + 1];
        b[g + 3] ^= K1;
      }
      OddEven(b, end, m, K1, K2);
      break;
    }
    case 6: {
      const size_t end = m > 3 ? m - m % 4 : 0;
      for (size_t g = 0; g < end; g += 4) {
        b[g] ^= b[g + 3];
        b[g + 1] ^= b[g + 2];
        b[g + 2] ^= b[g];
        b[g + 3] ^= b[g + 1];
      }
      OddEven(b, end, m, K2, K3);
      break;
    }
    default:
      break;
  }
}

void DescrambleBytes(uint8_t* b, size_t m, int variant) {
  if (m == 0) return;
  switch (variant) {
    case 0:
      if (m == 1) {
        b[0] ^= K1;
        break;
      }
      b[m - 2] ^= K1;
      b[m - 1] ^= K2;
      for (size_t q = m - 2; q-- > 0;) b[q] ^= b[q + 2];
      break;
    case 1:
      if (m <= 3) {
        TailKeys(b, 0, m, K1, K2, K3);
        break;
      }
      TailKeys(b, m - 3, m, K1, K2, K3);
      for (size_t q = m - 3; q-- > 0;) b[q] ^= b[q + 3];
      break;
    case 2: {
      if (m == 1) {
        b[0] ^= K1;
        break;
      }
      if (m % 2 == 1) b[m - 1] ^= K3;
      const size_t end = (m % 2 == 0) ? m : m - 1;
      for (size_t q = end; q-- > 0;) {
        const size_t p = q + 1;
        if (p % 2 == 1)
          b[q] ^= b[q + 1];
        else if (p % 4 == 2)
          b[q] ^= K1;
        else
          b[q] ^= K2;
      }
      break;
    }
    case 3: {
      const size_t end = m - m % 4;
      TailKeys(b, end, m, K1, K2, K3);
      for (size_t q = end; q-- > 0;) {
        if ((q + 1) % 4 != 0)
          b[q] ^= b[q + 1];
        else
          b[q] ^= K1;
      }
      break;
    }
    case 4: {
      const size_t end = m - m % 3;
      TailKeys(b, end, m, K1, K2, 0);
      for (size_t g = 0; g < end; g += 3) {
        b[g] ^= K2;
        b[g + 1] ^= b[g];
        b[g + 2] ^= b[g + 1];
      }
      break;
    }
    case 5: {
      const size_t end = m > 3 ? m - m % 4 : 0;
      OddEven(b, end, m, K1, K2);
      for (size_t g = 0; g < end; g += 4) {
        b[g + 3] ^= K1;
        b[g + 2] ^= b[g + 1];
        b[g + 1] ^= b[g + 3];
        b[g] ^= b[g + 2];
      }
      break;
    }
    case 6: {
      const size_t end = m > 3 ? m - m % 4 : 0;
      OddEven(b, end, m, K2, K3);
      for (size_t g = 0; g < end; g += 4) {
        b[g + 3] ^= b[g + 1];
        b[g + 2] ^= b[g];
        b[g + 1] ^= b[g + 2];
        b[g] ^= b[g + 3];
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace wire
