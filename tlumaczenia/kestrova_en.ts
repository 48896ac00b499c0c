<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CyklCzytania</name>
    <message>
        <source>Zbyt częste czytanie danych nie jest zalecane.</source>
        <translation>Reading the data too often is not recommended.</translation>
    </message>
    <message>
        <source>Czy chcesz kontynuować?</source>
        <translation>Do you want to continue?</translation>
    </message>
    <message numerus="yes">
        <source>Niektóre konta były czytane mniej niż %n minut temu.</source>
        <translation>
            <numerusform>Some accounts were read less than %n minute ago.</numerusform>
            <numerusform>Some accounts were read less than %n minutes ago.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CzasTekst</name>
    <message>
        <source>nd</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>pn</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>wt</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>śr</source>
        <translation>We</translation>
    </message>
    <message>
        <source>czw</source>
        <translation>Th</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>so</source>
        <translation>Sa</translation>
    </message>
</context>
<context>
    <name>OknoCzytania</name>
    <message>
        <source>...nic nie robie...</source>
        <translation>...idle...</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Logowanie...</source>
        <translation>Logging in...</translation>
    </message>
    <message>
        <source>Pobieranie listy rozmów...</source>
        <translation>Fetching the call list...</translation>
    </message>
    <message>
        <source>Wylogowywanie...</source>
        <translation>Logging out...</translation>
    </message>
</context>
<context>
    <name>OpisKonta</name>
    <message>
        <source>błąd</source>
        <translation>error</translation>
    </message>
    <message>
        <source>błąd: </source>
        <translation>error: </translation>
    </message>
    <message>
        <source>niskie saldo</source>
        <translation>low balance</translation>
    </message>
    <message>
        <source>mało dni</source>
        <translation>few days left</translation>
    </message>
    <message>
        <source>dane nieaktualne</source>
        <translation>data out of date</translation>
    </message>
</context>
<context>
    <name>Powiadomienia</name>
    <message>
        <source>Wykorzystano darmowe minuty</source>
        <translation>Free minutes used up</translation>
    </message>
    <message>
        <source>, pierwsze wrócą </source>
        <translation>, the first return on </translation>
    </message>
    <message>
        <source>Nie udało się odczytać konta: </source>
        <translation>Could not read the account: </translation>
    </message>
    <message>
        <source>Niskie saldo: € </source>
        <translation>Low balance: € </translation>
    </message>
    <message>
        <source> (próg € </source>
        <translation> (limit € </translation>
    </message>
    <message numerus="yes">
        <source>Kestrova: %n kont wymaga uwagi</source>
        <translation>
            <numerusform>Kestrova: %n account needs attention</numerusform>
            <numerusform>Kestrova: %n accounts need attention</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Zostało %n dni darmowych rozmów</source>
        <translation>
            <numerusform>%n day of free calls left</numerusform>
            <numerusform>%n days of free calls left</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RaportTekst</name>
    <message>
        <source>niski stan konta</source>
        <translation>low balance</translation>
    </message>
    <message>
        <source>stan sprzed ponad doby</source>
        <translation>reading over a day old</translation>
    </message>
    <message>
        <source> (nie wybrane)</source>
        <translation> (not selected)</translation>
    </message>
    <message>
        <source>Błąd: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Ostrzeżenia: </source>
        <translation>Warnings: </translation>
    </message>
    <message>
        <source>Brak kont.
</source>
        <translation>No accounts.
</translation>
    </message>
</context>
<context>
    <name>RysujKonto</name>
    <message>
        <source>Konto: </source>
        <translation>Funds: </translation>
    </message>
    <message>
        <source>Zostało (z 7dni): </source>
        <translation>Left (7 days): </translation>
    </message>
    <message>
        <source>dni</source>
        <translation>day</translation>
    </message>
    <message>
        <source>Błąd:</source>
        <translation>Error:</translation>
    </message>
</context>
<context>
    <name>StanKonta</name>
    <message>
        <source>Stan z: </source>
        <translation>As of: </translation>
    </message>
    <message>
        <source>b/d (nie czytano)</source>
        <translation>n/a (never read)</translation>
    </message>
    <message>
        <source> (do </source>
        <translation> (to </translation>
    </message>
    <message numerus="yes">
        <source>%n dni</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>(brak)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>O programie</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Autor: </source>
        <translation>Author: </translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Konfiguracja</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Konta</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>Maski na numery płatne</source>
        <translation>Premium number masks</translation>
    </message>
    <message>
        <source>Po zakończeniu pokaż billing</source>
        <translation>Show billing when done</translation>
    </message>
    <message>
        <source>Pokaż billing</source>
        <translation>Show billing</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Sprawdź czy jest nowsza wersja</source>
        <translation>Check for a newer version</translation>
    </message>
    <message>
        <source>Otwórz plik &quot;czytaj&quot;</source>
        <translation>Open the &quot;czytaj&quot; guide</translation>
    </message>
    <message>
        <source>O programie</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Czytaj dane</source>
        <translation>Read data</translation>
    </message>
    <message>
        <source>Przerwij</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Autor: </source>
        <translation>Author: </translation>
    </message>
    <message>
        <source>Przy ostatnim zamknięciu programu wystąpiły błędy:

</source>
        <translation>Errors occurred when the program last closed:

</translation>
    </message>
</context>
<context>
    <name>TZasobnik</name>
    <message>
        <source>Czytaj dane</source>
        <translation>Read data</translation>
    </message>
    <message>
        <source>Pokaż okno</source>
        <translation>Show window</translation>
    </message>
    <message>
        <source>Zakończ</source>
        <translation>Quit</translation>
    </message>
</context>
</TS>
