#include "support/TestZKatalogiem.h"

void TTestZKatalogiem::init()
{
    FKatalog = std::make_unique<TKatalogTestu>();
    QLocale::setDefault(Polski());
}

void TTestZKatalogiem::cleanup() { FKatalog.reset(); }
