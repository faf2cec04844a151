#include "statistiques.h"
#include "throw_msg.h"

#include "histogramme.h"

#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <cmath>
#include <string>
#include <initializer_list>
#include <utility>

namespace {

struct Case {
    const char* name;
    Histogramme h;
    std::int32_t durms;
    TStatistiques want;
    const char* texte; // with a comma
};

// Expected floats are exact: each is the single-precision value that
// rounding to float after every step, in calculs' order, gives. The "ragged" row was computed in
// exact rationals rounded to float at each step; a double-precision
// accumulation gives 3.5432098 and 3.7001836 instead.
const Case kCases[] = {
    {"one count of 7", histo({{7, 1}}), 2000, {7, 0, 0, 3.5f}, "3,5 Bq"},
    {"9 and 11", histo({{9, 1}, {11, 1}}), 2000, {10, 1, 1, 5}, "5,0 Bq"},
    {"0, 0 and 3", histo({{0, 2}, {3, 1}}), 2000, {1, 1.3333334f, 1.4142135f, 0.5f}, ",5 Bq"},
    {"ten counts totalling 3", histo({{0, 7}, {1, 3}}), 2000,
     {0.3f, 0.42000002f, 0.45825756f, 0.15000000596f}, ",2 Bq"},
    {"all zero", histo({{0, 5}}), 2000, {0, 0, 0, 0}, ",0 Bq"},
    {"duration moved to 4 s", histo({{9, 1}, {11, 1}}), 4000, {10, 1, 1, 2.5f}, "2,5 Bq"},
    {"ragged", histo({{11, 5}, {12, 6}, {17, 1}, {19, 4}, {20, 2}}), 2000,
     {14.444445f, 3.54321003f, 3.70018339f, 7.22222233f}, "7,2 Bq"},
    // The activity comes from the single-precision mean: from the exact 5/3
    // it would be 0.55555558.
    {"mean rounded first", histo({{1, 1}, {2, 2}}), 3000, {1.6666666f, 0.44444445f, 0.47140452f, 0.55555552f},
     ",6 Bq"},
    // Counts past 1000 keep their own cells: no "1000 or more" class.
    {"past 1000", histo({{990, 1}, {1010, 1}}), 10000, {1000, 10, 10, 100}, "100,0 Bq"},
    // 2.5 million counts of 900: a 32-bit sum of i * histo[i] wraps.
    {"past 32-bit sums", histo({{900, 2500000}}), 10000, {900, 0, 0, 90}, "90,0 Bq"},
};

TEST(Calculs, KnownCases)
{
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const TStatistiques s = calculs(c.h, c.durms);
        EXPECT_EQ(s.moyenne, c.want.moyenne);
        EXPECT_EQ(s.ecartmoyen, c.want.ecartmoyen);
        EXPECT_EQ(s.ecarttype, c.want.ecarttype);
        EXPECT_EQ(s.becquerels, c.want.becquerels);
        EXPECT_EQ(texteActivite(s.becquerels, ","), c.texte);
    }
}

TEST(Calculs, LongRunStaysExact)
{
    // 2.5 million counts split over 899, 900 and 901: the mean is exactly
    // 900 and the deviations are closed forms of the split.
    const Histogramme h = histo({{899, 500000}, {900, 1500000}, {901, 500000}});
    const TStatistiques s = calculs(h, 10000);
    EXPECT_EQ(s.moyenne, 900.0f);
    EXPECT_EQ(s.ecartmoyen, 0.4f);
    EXPECT_EQ(s.ecarttype, static_cast<float>(std::sqrt(0.4L)));
}

TEST(Calculs, EmptyHistogramIsAnInvalidOperation)
{
    for (const Histogramme& vide : {Histogramme(kCellules, 0), Histogramme{}})
        EXPECT_THROW_MSG(calculs(vide, 2000), FloatingPointError, "Opération en virgule flottante incorrecte");
}

// The text must not depend on the process locale: a desktop sets the C
// library's numeric locale to the user's, whose decimal comma would land
// inside the digits.
class TexteActivite : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        m_avant = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, GetParam()), nullptr)
            << GetParam() << " is not installed (scripts/test installs locales-all)";
    }
    void TearDown() override { std::setlocale(LC_ALL, m_avant.c_str()); }

private:
    std::string m_avant;
};

TEST_P(TexteActivite, PatternWithEitherSeparator)
{
    struct Row {
        float bq;
        const char* comma;
        const char* point;
    };
    const Row rows[] = {
        {5, "5,0 Bq", "5.0 Bq"},
        {12.25f, "12,3 Bq", "12.3 Bq"}, // an exact tie rounds away from zero
        {0.5f, ",5 Bq", ".5 Bq"},
        {0.96f, "1,0 Bq", "1.0 Bq"},
        {0.04f, ",0 Bq", ".0 Bq"},
        {0.05f, ",1 Bq", ".1 Bq"},
        {0, ",0 Bq", ".0 Bq"},
        {1234.56f, "1234,6 Bq", "1234.6 Bq"},
        {9.95f, "9,9 Bq", "9.9 Bq"},  // 9.94999980926513672
        {99.96f, "100,0 Bq", "100.0 Bq"}, // the carry reaches a new digit
        {123456.0f, "123456,0 Bq", "123456.0 Bq"},
        {90.1f, "90,1 Bq", "90.1 Bq"},
        {4.9f, "4,9 Bq", "4.9 Bq"},
        {9.5f, "9,5 Bq", "9.5 Bq"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(texteActivite(r.bq, ","), r.comma) << r.bq;
        EXPECT_EQ(texteActivite(r.bq, "."), r.point) << r.bq;
    }
    EXPECT_EQ(texteActivite(2.5f, "\u066b"), "2\u066b5 Bq");
    EXPECT_EQ(texteActivite(0.15000000596f, ","), ",2 Bq");
}

INSTANTIATE_TEST_SUITE_P(Locales, TexteActivite,
                         ::testing::Values("C", "fr_FR.UTF-8", "de_DE.UTF-8"),
                         [](const auto& info) {
                             std::string n = info.param;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return n;
                         });

} // namespace
