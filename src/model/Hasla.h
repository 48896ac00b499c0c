#pragma once

#include "model/Konto.h"

#include <QStringList>
#include <optional>

class IPortfel;
class TDaneKont;

// The account's error when the keyring does not give its password.
QString TekstHaslaNiedostepnego();

// The keyring key of an account: its provider domain, "/" and its plain login.
QString KluczKonta(const TKonto &konto);

// The keyring answers at all; a locked one does too.
bool PortfelOdpowiada(IPortfel &portfel);

// The plain password for one login: the one in Konta.kes when it holds one; otherwise
// the keyring's, whatever the setting says, and with the setting off the empty one when
// the keyring has none. None when, with the setting on, the keyring does not give it
// (no service, locked, or no entry). A key it did not give is
// not asked for again until NowyOdczytHasel: a locked keyring would ask the user to
// unlock it at every repeated attempt.
std::optional<QString> HasloLogowania(TDaneKont &dane, const TKonto &konto);
// A new reading: the keyring is asked again for every password, also one that did not
// answer in time.
void NowyOdczytHasel(TDaneKont &dane);

struct TPrzeniesienie {
    int Przeniesione = 0;
    bool Calosc = true; // nothing was left behind
    QString Blad;       // the keyring's words for the first failure
};

// Every password still in konta goes to the keyring: written there first, and only
// then emptied in konta. Stops at the first write that fails.
TPrzeniesienie PrzeniesDoPortfela(TKonta &konta, IPortfel &portfel);
// Every account whose password is in the keyring gets it back in konta. The keys of
// those that came back are added to doUsuniecia, to go once Konta.kes is written.
TPrzeniesienie PrzeniesDoPliku(TKonta &konta, IPortfel &portfel, QStringList &doUsuniecia);
// After the account editor: a renamed account's entry is written under its new key;
// the old one goes with KluczeBezKont. Typed passwords are left to PrzeniesDoPortfela.
TPrzeniesienie PrzeniesKlucze(TKonta &konta, IPortfel &portfel);
// The keys of the entries that stare had and no account of nowe uses.
QStringList KluczeBezKont(const TKonta &stare, const TKonta &nowe);

// The account data's side, for the window and the check. Each rewrites Konta.kes
// (raising EBlad when that fails) and deletes from the keyring only what the written
// file no longer needs.
// With the setting on: the passwords still in Konta.kes go into the keyring.
TPrzeniesienie HaslaDoPortfela(TDaneKont &dane);
// The setting turned off: the passwords come back into Konta.kes. The setting goes off
// only when every one came back.
TPrzeniesienie HaslaDoPliku(TDaneKont &dane);
// The accounts after the editor: keys follow the accounts, typed passwords go in.
TPrzeniesienie HaslaPoEdycji(const TKonta &stare, TDaneKont &dane);
