#pragma once

#include "model/SygnalyKonca.h"

#include <atomic>

// Where long work on any thread looks whether to give up: at a signal that ends the
// program, or at the abort of whoever started it.
class TPrzerwanie {
public:
    void Przerwij() { FPrzerwane.store(true, std::memory_order_relaxed); }
    void Wznow() { FPrzerwane.store(false, std::memory_order_relaxed); }
    bool Przerwane() const { return FPrzerwane.load(std::memory_order_relaxed) || SygnalKonca(); }

private:
    std::atomic<bool> FPrzerwane{false};
};
