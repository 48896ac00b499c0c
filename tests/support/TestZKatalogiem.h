#pragma once

#include "support/Katalog.h"

#include <QObject>
#include <memory>

// A test case whose every test function runs on a fresh data directory, with Polish
// regional settings.
class TTestZKatalogiem : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TKatalogTestu> FKatalog;

private slots:
    void init();
    void cleanup();
};
