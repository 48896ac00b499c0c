#pragma once

#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

// Runs praca(i) once for every i below n, spread over the cores: this thread and up to
// one more per core, but no more threads than n / naWatek, since a thread costs more to
// start than a few small items do. praca must not throw; it returns false to stop the
// thread that runs it, and the items no thread took are left alone.
template <typename F> void NaRdzeniach(qsizetype n, qsizetype naWatek, F &&praca)
{
    std::atomic<qsizetype> nastepny{0};
    const auto pracuj = [&] {
        for (qsizetype i = nastepny++; i < n; i = nastepny++)
            if (!praca(i))
                return;
    };
    const qsizetype rdzenie = std::max(1u, std::thread::hardware_concurrency());
    const auto dodatkowe = std::size_t(std::clamp<qsizetype>(n / std::max<qsizetype>(naWatek, 1), 1, rdzenie) - 1);
    // Joined on the way out, an error in starting one included.
    std::vector<std::jthread> watki;
    watki.reserve(dodatkowe);
    while (watki.size() < dodatkowe)
        watki.emplace_back(pracuj);
    pracuj();
}
