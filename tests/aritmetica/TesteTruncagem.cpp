// Real to int32 by truncation: defined for every value, the same on every processor.
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "aritmetica/Truncagem.h"

namespace {

constexpr int32_t Min = std::numeric_limits<int32_t>::min();
constexpr int32_t Max = std::numeric_limits<int32_t>::max();

TEST(TruncaInt32, FloatEmTodaAFaixa) {
    const struct {
        float valor;
        int32_t esperado;
    } casos[] = {
        {2.9f, 2},
        {-2.9f, -2},
        {-0.9f, 0},
        {-0.0f, 0},
        {2147483520.0f, 2147483520}, // the largest float32 below 2^31
        {2147483648.0f, Max},
        {-2147483648.0f, Min}, // exactly the least int32
        {-2147483904.0f, Min},
        {1e30f, Max},
        {-1e30f, Min},
        {std::numeric_limits<float>::infinity(), Max},
        {-std::numeric_limits<float>::infinity(), Min},
        {std::numeric_limits<float>::quiet_NaN(), Min},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TruncaInt32(c.valor), c.esperado) << c.valor;
}

TEST(TruncaInt32, DoubleNasBordas) {
    EXPECT_EQ(TruncaInt32(2147483647.9), Max);
    EXPECT_EQ(TruncaInt32(2147483648.0), Max);
    EXPECT_EQ(TruncaInt32(-2147483648.9), Min);
    EXPECT_EQ(TruncaInt32(-2147483649.0), Min);
    EXPECT_EQ(TruncaInt32(349.99999999999994), 349);
    EXPECT_EQ(TruncaInt32(std::nan("")), Min);
}

} // namespace
