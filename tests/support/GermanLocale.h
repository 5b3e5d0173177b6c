#pragma once
#include <QLocale>

// Makes German (Germany) the default locale for one scope: numbers in settings and texts
// follow the user's locale, and the cases are written for a German one.
class GermanLocale
{
public:
    GermanLocale() : m_old(QLocale()) { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~GermanLocale() { QLocale::setDefault(m_old); }
    GermanLocale(const GermanLocale &) = delete;
    GermanLocale &operator=(const GermanLocale &) = delete;

private:
    QLocale m_old;
};
