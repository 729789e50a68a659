/*
 * Runs the number decoders and the digit check over tables of inputs and compares what they report
 * with the expected outcome. The single-character overpunch test comes first, then whole display
 * and packed fields, which share one result type carrying a status and a value. A decoded value is
 * compared only when decoding is expected to succeed, so nothing is required of it after a
 * failure.
 */
#include "numeric_decode.h"

#include <gtest/gtest.h>

#include <string>

namespace cobolrt {
namespace {

TEST(NumericDecode, Overpunch) {
  struct Case { char ch; bool ok; int digit; bool negative; };
  const Case cases[] = {{'0', true, 0, false}, {'9', true, 9, false}, {'{', true, 0, false}, {'A', true, 1, false},
                        {'I', true, 9, false}, {'}', true, 0, true},  {'J', true, 1, true},   {'R', true, 9, true},
                        {'S', false, 0, false}, {' ', false, 0, false}, {'a', false, 0, false}};
  for (const Case& c : cases) {
    // 99 is no digit, so a decoder that reports success without storing one fails the comparison
    // below.
    uint8_t digit = 99;
    bool negative = false;
    EXPECT_EQ(decode_overpunch(uint8_t(c.ch), digit, negative), c.ok) << c.ch;
    if (c.ok) {
      EXPECT_EQ(digit, c.digit) << c.ch;
      EXPECT_EQ(negative, c.negative) << c.ch;
    }
  }
}

TEST(NumericDecode, Display) {
  struct Case { std::string digits; DecodedNumber::Status status; int value; };
  // The sign may sit on the last digit ("12}" is 1, 2, minus 0, so -120) or the first ("J23" is
  // -123). The magnitude may fill 16 bits, and an empty field counts as zero.
  const Case cases[] = {{"123", DecodedNumber::kOk, 123},     {"12}", DecodedNumber::kOk, -120},
                        {"J23", DecodedNumber::kOk, -123},    {"65535", DecodedNumber::kOk, 65535},
                        {"65536", DecodedNumber::kOverflow, 0}, {"1 3", DecodedNumber::kNonNumeric, 0},
                        {"", DecodedNumber::kOk, 0}};
  for (const Case& c : cases) {
    DecodedNumber n = decode_display(reinterpret_cast<const uint8_t*>(c.digits.data()), c.digits.size());
    EXPECT_EQ(n.status, c.status) << c.digits;
    if (c.status == DecodedNumber::kOk) {
      EXPECT_EQ(n.value(), c.value) << c.digits;
    }
  }
}

TEST(NumericDecode, Packed) {
  struct Case { std::vector<uint8_t> bytes; unsigned digits; DecodedNumber::Status status; int value; };
  // The last half-byte is the sign: C and F give plus, D minus. An even count leaves a zero
  // half-byte in front, as in 01 23 4C for 1234. The overflow case, 655360, is 10 * 65536, so a
  // sum cut to 16 bits would look like a valid 0.
  const Case cases[] = {
      {{0x12, 0x3C}, 3, DecodedNumber::kOk, 123},   {{0x12, 0x3D}, 3, DecodedNumber::kOk, -123},
      {{0x12, 0x3F}, 3, DecodedNumber::kOk, 123},   {{0x01, 0x23, 0x4C}, 4, DecodedNumber::kOk, 1234},
      {{0x5D}, 1, DecodedNumber::kOk, -5},          {{0x1A, 0x3C}, 3, DecodedNumber::kNonNumeric, 0},
      {{0x06, 0x55, 0x36, 0x0C}, 6, DecodedNumber::kOverflow, 0},
  };
  for (const Case& c : cases) {
    // Stops before the decoder could read past a table row of the wrong length.
    ASSERT_EQ(c.bytes.size(), packed_size(c.digits));
    DecodedNumber n = decode_packed(c.bytes.data(), c.digits);
    EXPECT_EQ(n.status, c.status);
    if (c.status == DecodedNumber::kOk) {
      EXPECT_EQ(n.value(), c.value);
    }
  }
}

// Every count 0-32, with a bad byte at each place: inside the count it
// fails the check, past it it does not matter.
TEST(AllDigits, EveryCountAndPlace) {
  // '/' and ':' are the direct neighbours of '0' and '9'; the last value is '9' with its high bit
  // set.
  for (uint8_t bad : {uint8_t('/'), uint8_t(':'), uint8_t(' '), uint8_t(0xFA), uint8_t(0xFF), uint8_t('A'), uint8_t(0x39 + 0x80)}) {
    for (unsigned n = 0; n <= 32; ++n) {
      uint8_t text[32];
      for (unsigned i = 0; i < 32; ++i) text[i] = uint8_t('0' + i % 10);
      EXPECT_TRUE(all_digits(text, n)) << n;
      for (unsigned at = 0; at < 32; ++at) {
        const uint8_t keep = text[at];
        text[at] = bad;
        // With n = 5, a bad byte at 4 fails and one at 5 passes; n = 0 passes throughout.
        EXPECT_EQ(all_digits(text, n), at >= n) << "count " << n << ", byte " << int(bad) << " at " << at;
        text[at] = keep;
      }
    }
  }
}

}  // namespace
}  // namespace cobolrt
