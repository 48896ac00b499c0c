#include "support/TestMilczacejSluzby.h"

#include <QtTest>

void TTestMilczacejSluzby::initTestCase()
{
    FSluzba = std::make_unique<TSluzbaSekretow>(false);
    QVERIFY2(FSluzba->Gotowa(), qPrintable(FSluzba->Blad()));
    QVERIFY(FSluzba->UruchomMilczaca());
}

void TTestMilczacejSluzby::cleanupTestCase() { FSluzba.reset(); }
