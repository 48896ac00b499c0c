#pragma once

#include <QString>

// What the status file's loader and writer tell the user while they work:
// the info popup implements it; without one nothing is shown.
class IKomunikat {
public:
    virtual ~IKomunikat() = default;
    virtual void Pokaz(const QString &tekst) = 0;
    virtual void Odmaluj() = 0; // paint at once, without the event loop
    virtual void Ukryj() = 0;
};

class TBrakKomunikatu final : public IKomunikat {
public:
    void Pokaz(const QString &) override {}
    void Odmaluj() override {}
    void Ukryj() override {}
};
