#include "platform/LocaleOrder.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Sets the default locale for one test and puts the old one back.
struct DefaultLocale {
    QLocale before;
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(before); }
};

} // namespace

TEST(LocaleOrder, NumbersSortAsNumbersAccentsWithTheirLettersAndCaseIsIgnored) {
    struct Case {
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"Chapter 2 - Storm", "Chapter 10 - End"},
        {"Chapter 9", "Chapter 10"},
        {"Part 1, Chapter 20", "Part 2, Chapter 3"},
        {"Émile", "Zoë"},
        {"élan", "Eve"},
        {"apple", "Banana"},
    };
    // The C locale (an unset desktop, a service) has no collation of its own.
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedKingdom),
                                  QLocale(QLocale::French, QLocale::France), QLocale::c()}) {
        DefaultLocale scope(locale);
        const QCollator collator = LocaleOrder::collator();
        for (const Case& c : cases) {
            const QString first = QString::fromUtf8(c.first);
            const QString second = QString::fromUtf8(c.second);
            EXPECT_LT(collator.compare(first, second), 0)
                << locale.name().toStdString() << ": " << c.first << " < " << c.second;
            EXPECT_GT(collator.compare(second, first), 0) << c.second << " > " << c.first;
        }
    }
}
