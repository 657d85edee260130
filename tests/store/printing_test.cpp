// A failing store test names the texts it compared, Japanese included.
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

TEST(QtStringPrinting, AFailedComparisonShowsTheTextsNotTheirBytes) {
  EXPECT_EQ(testing::PrintToString(QStringLiteral("名前無し")), "\"名前無し\"");
  EXPECT_EQ(testing::PrintToString(QString()), "\"\"");
  EXPECT_EQ(testing::PrintToString(QStringList{QStringLiteral("Name_2"), QStringLiteral("999")}),
            "{ \"Name_2\", \"999\" }");
}
