#pragma once

#include "support/SluzbaSekretow.h"

#include <QObject>
#include <memory>

// A test case against a Secret Service that takes every call and never replies, on a
// session bus of the test's own that lives for the whole run.
class TTestMilczacejSluzby : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TSluzbaSekretow> FSluzba;

private slots:
    void initTestCase();
    void cleanupTestCase();
};
