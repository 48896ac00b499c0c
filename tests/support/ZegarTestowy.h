#pragma once

#include "model/DataCzas.h"
#include "model/Zegar.h"

// A clock that stands where the test sets it; the program reads it instead of the
// system's while it lives.
class TZegarTestowy : public TZegar {
public:
    explicit TZegarTestowy(QDateTime czas) : FCzas(std::move(czas)), FPoprzedni(Zastap(this)) {}
    explicit TZegarTestowy(TDateTime czas) : TZegarTestowy(DataCzasDoQt(czas)) {}
    TZegarTestowy(const TZegarTestowy &) = delete;
    TZegarTestowy &operator=(const TZegarTestowy &) = delete;
    ~TZegarTestowy() override { Zastap(FPoprzedni); }

    QDateTime Teraz() const override { return FCzas; }
    void Ustaw(QDateTime czas) { FCzas = std::move(czas); }
    void Ustaw(TDateTime czas) { FCzas = DataCzasDoQt(czas); }

private:
    QDateTime FCzas;
    const TZegar *FPoprzedni;
};
