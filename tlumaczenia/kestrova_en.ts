<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BazaHistorii</name>
    <message>
        <source>Nie można otworzyć historii odczytów %1: %2</source>
        <translation>Cannot open the reading history %1: %2</translation>
    </message>
    <message>
        <source>Nie można otworzyć historii odczytów</source>
        <translation>Cannot open the reading history</translation>
    </message>
    <message>
        <source>Nie można otworzyć historii odczytów %1 (%2) ani przenieść jej na bok</source>
        <translation>Cannot open the reading history %1 (%2) nor move it aside</translation>
    </message>
    <message>
        <source>Historii odczytów %1 nie dało się użyć (%2). Przeniesiono ją do %3 i założono nową.</source>
        <translation>The reading history %1 could not be used (%2). It was moved to %3 and a new one was started.</translation>
    </message>
    <message>
        <source>Nie można założyć nowej historii odczytów %1: %2</source>
        <translation>Cannot start a new reading history %1: %2</translation>
    </message>
    <message>
        <source>Nie można zapisać historii odczytów</source>
        <translation>Cannot write the reading history</translation>
    </message>
    <message>
        <source>Nie można odczytać historii odczytów</source>
        <translation>Cannot read the reading history</translation>
    </message>
</context>
<context>
    <name>BezOkna</name>
    <message>
        <source>%1 (kestrova --help pokazuje opcje)</source>
        <translation>%1 (kestrova --help shows the options)</translation>
    </message>
</context>
<context>
    <name>BledyCurl</name>
    <message>
        <source>Nie znaleziono serwera.</source>
        <translation>Server not found.</translation>
    </message>
    <message>
        <source>Nie można połączyć się z serwerem.</source>
        <translation>Cannot connect to the server.</translation>
    </message>
    <message>
        <source>Serwer nie odpowiedział w wyznaczonym czasie.</source>
        <translation>The server did not answer in time.</translation>
    </message>
    <message>
        <source>Certyfikat serwera nie przeszedł weryfikacji.</source>
        <translation>The server&apos;s certificate failed verification.</translation>
    </message>
    <message>
        <source>Nie można wczytać zaufanych certyfikatów.</source>
        <translation>Cannot load the trusted certificates.</translation>
    </message>
    <message>
        <source>Nie udało się nawiązać połączenia TLS.</source>
        <translation>Could not establish the TLS connection.</translation>
    </message>
    <message>
        <source>Serwer zerwał połączenie.</source>
        <translation>The server dropped the connection.</translation>
    </message>
    <message>
        <source>Błąd połączenia (%1).</source>
        <translation>Connection error (%1).</translation>
    </message>
</context>
<context>
    <name>BledyXml</name>
    <message>
        <source>plik nie zawiera żadnego elementu</source>
        <translation>the file holds no element</translation>
    </message>
    <message>
        <source>plik urywa się przed końcem dokumentu</source>
        <translation>the file ends before the end of the document</translation>
    </message>
    <message>
        <source>znacznik zamykający nie pasuje do otwierającego</source>
        <translation>a closing tag does not match the opening one</translation>
    </message>
    <message>
        <source>niedozwolony znak w znaczniku</source>
        <translation>a character not allowed in a tag</translation>
    </message>
    <message>
        <source>błąd składni (%1)</source>
        <translation>syntax error (%1)</translation>
    </message>
</context>
<context>
    <name>BlokadaKatalogu</name>
    <message>
        <source>Kestrova jest już uruchomiona z tym katalogiem danych: %1</source>
        <translation>Kestrova is already running with this data directory: %1</translation>
    </message>
</context>
<context>
    <name>BrakEkranu</name>
    <message>
        <source>ekranu %1: zmienna %2 nie jest ustawiona</source>
        <translation>the %1 display: the variable %2 is not set</translation>
    </message>
    <message>
        <source>ekranu %1 &quot;%2&quot; (%3)</source>
        <translation>the %1 display &quot;%2&quot; (%3)</translation>
    </message>
    <message>
        <source>ekranu: nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY</source>
        <translation>a display: neither DISPLAY nor WAYLAND_DISPLAY is set</translation>
    </message>
    <message>
        <source>platformy &quot;%1&quot; (QT_QPA_PLATFORM)</source>
        <translation>the platform &quot;%1&quot; (QT_QPA_PLATFORM)</translation>
    </message>
    <message>
        <source>Kestrova nie może otworzyć %1. Sprawdzenie kont bez okna: kestrova --sprawdz; pokaz programu bez ekranu: xvfb-run scripts/run --demo</source>
        <translation>Kestrova cannot open %1. To check the accounts without a window: kestrova --sprawdz; to show the program without a screen: xvfb-run scripts/run --demo</translation>
    </message>
</context>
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
    <message>
        <source>Przerwano</source>
        <translation>Aborted</translation>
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
    <name>CzytnikXml</name>
    <message>
        <source>Plik %1 nie jest poprawnym dokumentem XML: %2 (bajt %3)</source>
        <translation>The file %1 is not a valid XML document: %2 (byte %3)</translation>
    </message>
</context>
<context>
    <name>Hasla</name>
    <message>
        <source>Hasło niedostępne: portfel systemowy jest zamknięty lub niedostępny.</source>
        <translation>Password unavailable: the system keyring is locked or unavailable.</translation>
    </message>
</context>
<context>
    <name>KlientCurl</name>
    <message>
        <source>Zapytanie przerwano.</source>
        <translation>The request was aborted.</translation>
    </message>
    <message>
        <source>Nie można zainicjować biblioteki TLS (%1).</source>
        <translation>Cannot initialise the TLS library (%1).</translation>
    </message>
    <message>
        <source>Nie można zainicjować klienta HTTPS.</source>
        <translation>Cannot initialise the HTTPS client.</translation>
    </message>
    <message>
        <source>Poprzednie zapytanie jeszcze trwa.</source>
        <translation>The previous request is still running.</translation>
    </message>
    <message>
        <source>Zapytanie trwało dłużej niż %1 s.</source>
        <translation>The request took longer than %1 s.</translation>
    </message>
    <message>
        <source>Odpowiedź serwera przekracza %1 MiB.</source>
        <translation>The server&apos;s answer exceeds %1 MiB.</translation>
    </message>
    <message>
        <source>Serwer przysyłał mniej niż %1 B/s przez %2 s.</source>
        <translation>The server sent less than %1 B/s for %2 s.</translation>
    </message>
</context>
<context>
    <name>KontaPlik</name>
    <message>
        <source>konto „%1” bez elementu Betamax, login lub pass</source>
        <translation>account “%1” without a Betamax, login or pass element</translation>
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
    <name>OknoSprawdzenia</name>
    <message>
        <source>Czytam konto %1/%2: %3</source>
        <translation>Reading account %1/%2: %3</translation>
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
    <name>PlikBazy</name>
    <message>
        <source>to dowiązanie symboliczne</source>
        <translation>it is a symbolic link</translation>
    </message>
    <message>
        <source>to nie jest zwykły plik</source>
        <translation>it is not a regular file</translation>
    </message>
</context>
<context>
    <name>PlikDanych</name>
    <message>
        <source>Błąd w pliku %1: %2</source>
        <translation>Error in the file %1: %2</translation>
    </message>
    <message>
        <source>Nie udało się zachować kopii pliku; przy zamknięciu programu zostanie on zastąpiony.</source>
        <translation>No copy of the file could be kept; it will be replaced when the program closes.</translation>
    </message>
    <message>
        <source>Kopię nieczytelnego pliku zachowano jako %1.</source>
        <translation>A copy of the unreadable file was kept as %1.</translation>
    </message>
    <message>
        <source>Nieczytelny plik przeniesiono do %1.</source>
        <translation>The unreadable file was moved to %1.</translation>
    </message>
    <message>
        <source>Plik %1 zawiera dane, których program nie odczytuje (%2); przy zamknięciu programu zostanie zapisany bez nich.</source>
        <translation>The file %1 holds data the program does not read (%2); it will be written without them when the program closes.</translation>
    </message>
    <message>
        <source>Nie udało się zachować kopii pliku.</source>
        <translation>No copy of the file could be kept.</translation>
    </message>
    <message>
        <source>Kopię pliku zachowano jako %1.</source>
        <translation>A copy of the file was kept as %1.</translation>
    </message>
</context>
<context>
    <name>Pliki</name>
    <message>
        <source>Nie można zapisać pliku %1: %2 (%3)</source>
        <translation>Cannot write the file %1: %2 (%3)</translation>
    </message>
    <message>
        <source>nie można go utworzyć</source>
        <translation>it cannot be created</translation>
    </message>
    <message>
        <source>nie można ustawić praw dostępu</source>
        <translation>its permissions cannot be set</translation>
    </message>
    <message>
        <source>zapis się nie powiódł</source>
        <translation>the write failed</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1: %2</source>
        <translation>Cannot read the file %1: %2</translation>
    </message>
</context>
<context>
    <name>Potwierdz</name>
    <message>
        <source>Potwierdzenie</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>&amp;Tak</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nie</source>
        <translation>&amp;No</translation>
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
    <name>Prognoza</name>
    <message>
        <source>Przy obecnym zużyciu saldo wystarczy do ok. %1</source>
        <translation>At the present use the balance lasts until about %1</translation>
    </message>
    <message>
        <source>Saldo nie maleje</source>
        <translation>The balance is not falling</translation>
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
    <name>SesjaKonta</name>
    <message>
        <source>Nie można załadować bibliotek SSL.</source>
        <translation>Cannot load the SSL libraries.</translation>
    </message>
    <message>
        <source>Nieprawidłowa nazwa użytkownika lub hasło.</source>
        <translation>Wrong user name or password.</translation>
    </message>
</context>
<context>
    <name>Sprawdzenie</name>
    <message>
        <source>nie ma konta o nazwie &quot;%1&quot;</source>
        <translation>there is no account named &quot;%1&quot;</translation>
    </message>
    <message numerus="yes">
        <source>konta czytano mniej niż %n minut temu: nic nie przeczytano, raport pokazuje zapisane wyniki (--wymus czyta mimo to)</source>
        <translation>
            <numerusform>the accounts were read less than %n minute ago: nothing was read, the report shows the saved results (--wymus reads anyway)</numerusform>
            <numerusform>the accounts were read less than %n minutes ago: nothing was read, the report shows the saved results (--wymus reads anyway)</numerusform>
        </translation>
    </message>
    <message>
        <source>sprawdzenie przerwane sygnałem, nic nie przeczytano</source>
        <translation>check stopped by a signal, nothing was read</translation>
    </message>
    <message>
        <source>sprawdzenie przerwane sygnałem; zapisano to, co przeczytano</source>
        <translation>check stopped by a signal; what was read has been saved</translation>
    </message>
    <message>
        <source>portfel systemowy jest zamknięty lub niedostępny (%1): hasła z Konta.kes zostają tam, konta z hasłem w portfelu nie zostaną przeczytane</source>
        <translation>the system keyring is locked or unavailable (%1): the passwords in Konta.kes stay there, the accounts with their password in the keyring will not be read</translation>
    </message>
</context>
<context>
    <name>StanKontPlik</name>
    <message>
        <source>Czytam dane...</source>
        <translation>Reading data...</translation>
    </message>
    <message>
        <source>Zapisuje dane...</source>
        <translation>Saving data...</translation>
    </message>
</context>
<context>
    <name>StanKontStrumien</name>
    <message>
        <source>numer dłuższy niż %1 znaków w „%2”</source>
        <translation>a number longer than %1 characters in “%2”</translation>
    </message>
    <message>
        <source>kod stanu %1 w „%2”</source>
        <translation>status code %1 in “%2”</translation>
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
    <message>
        <source>Portfel systemowy jest zamknięty lub niedostępny. Konta, których hasła są w portfelu, nie zostaną przeczytane; hasła, które są jeszcze w pliku Konta.kes, zostają tam.</source>
        <translation>The system keyring is locked or unavailable. The accounts whose passwords are in the keyring will not be read; the passwords still in the file Konta.kes stay there.</translation>
    </message>
    <message>
        <source>Nie wszystkie hasła trafiły do portfela systemowego (%1). Nowe hasła zostają w pliku Konta.kes, a hasło konta o zmienionej nazwie zostaje pod starą nazwą.</source>
        <translation>Not every password went into the system keyring (%1). New passwords stay in the file Konta.kes, and the password of a renamed account stays under its old name.</translation>
    </message>
    <message>
        <source>Nie wszystkie hasła udało się odczytać z portfela systemowego (%1). Zostają w portfelu, a ustawienie pozostaje włączone.</source>
        <translation>Not every password could be read from the system keyring (%1). They stay in the keyring, and the setting stays on.</translation>
    </message>
    <message>
        <source>Nie wszystkie hasła trafiły do portfela systemowego (%1). Pozostałe zostają w pliku Konta.kes, a hasła nie są przechowywane w portfelu.</source>
        <translation>Not every password went into the system keyring (%1). The others stay in the file Konta.kes, and passwords are not kept in the keyring.</translation>
    </message>
    <message>
        <source>Nie wszystkie hasła trafiły do portfela systemowego (%1). Pozostałe zostają w pliku Konta.kes i zostaną przeniesione przy następnym uruchomieniu.</source>
        <translation>Not every password went into the system keyring (%1). The others stay in the file Konta.kes and will be moved at the next start.</translation>
    </message>
</context>
<context>
    <name>TPowiadomieniaDBus</name>
    <message>
        <source>brak magistrali sesji D-Bus</source>
        <translation>no D-Bus session bus</translation>
    </message>
    <message>
        <source>Kestrova: powiadomienia nie zostały wysłane (%1: %2)</source>
        <translation>Kestrova: the notifications were not sent (%1: %2)</translation>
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
<context>
    <name>VerInfo</name>
    <message>
        <source>Niedostępna informacja o wersji.</source>
        <translation>Version information unavailable.</translation>
    </message>
    <message>
        <source>Brak informacji o wersji językowej.</source>
        <translation>No language version information.</translation>
    </message>
    <message>
        <source>Brak informacji &quot;Fixed File Info&quot;</source>
        <translation>No &quot;Fixed File Info&quot; information</translation>
    </message>
    <message>
        <source>Pre-release</source>
        <translation>Pre-release</translation>
    </message>
    <message>
        <source>Wersja prywatna</source>
        <translation>Private build</translation>
    </message>
    <message>
        <source>Wersja specjalna</source>
        <translation>Special build</translation>
    </message>
    <message>
        <source>Wersja testowa</source>
        <translation>Debug build</translation>
    </message>
    <message>
        <source>Przeznaczony dla 16-bitowych Windows</source>
        <translation>Designed for 16-bit Windows</translation>
    </message>
    <message>
        <source>Przeznaczony dla 16-bit Protected Mode</source>
        <translation>Designed for 16-bit Protected Mode</translation>
    </message>
    <message>
        <source>Przeznaczony dla 32-bit Protected Mode</source>
        <translation>Designed for 32-bit Protected Mode</translation>
    </message>
    <message>
        <source>Przeznaczony dla 32-bitowych Windows</source>
        <translation>Designed for 32-bit Windows</translation>
    </message>
    <message>
        <source>Przeznaczony dla MS-DOS</source>
        <translation>Designed for MS-DOS</translation>
    </message>
    <message>
        <source>Aplikacja DOSowa 16-bitowych Windows</source>
        <translation>DOS application for 16-bit Windows</translation>
    </message>
    <message>
        <source>Aplikacja DOSowa Win32 API</source>
        <translation>DOS application for the Win32 API</translation>
    </message>
    <message>
        <source>Przeznaczony dla 16-bitowego OS/2</source>
        <translation>Designed for 16-bit OS/2</translation>
    </message>
    <message>
        <source>Przeznaczona dla 16-bit Protected Mode na 16-bitowym OS/2</source>
        <translation>Designed for 16-bit Protected Mode on 16-bit OS/2</translation>
    </message>
    <message>
        <source>Przeznaczony dla 32-bitowego OS/2</source>
        <translation>Designed for 32-bit OS/2</translation>
    </message>
    <message>
        <source>Przeznaczona dla 32-bit Protected Mode na 32-bitowym OS/2</source>
        <translation>Designed for 32-bit Protected Mode on 32-bit OS/2</translation>
    </message>
    <message>
        <source>Przeznaczony dla Windows NT</source>
        <translation>Designed for Windows NT</translation>
    </message>
    <message>
        <source>Przeznaczona dla Win32 API w Windows NT</source>
        <translation>Designed for the Win32 API on Windows NT</translation>
    </message>
    <message>
        <source>Nieznana platforma systemowa</source>
        <translation>Unknown operating system platform</translation>
    </message>
</context>
<context>
    <name>Wartosci</name>
    <message>
        <source>&apos;%1&apos; nie jest poprawną liczbą całkowitą</source>
        <translation>&apos;%1&apos; is not a valid integer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; nie jest poprawną liczbą</source>
        <translation>&apos;%1&apos; is not a valid number</translation>
    </message>
    <message>
        <source>&apos;%1&apos; nie jest poprawną wartością logiczną</source>
        <translation>&apos;%1&apos; is not a valid Boolean value</translation>
    </message>
</context>
<context>
    <name>WierszPolecen</name>
    <message>
        <source>Stan kont VoIP. Bez opcji otwiera okno; /C czyta konta zaraz po starcie.
Z --sprawdz czyta zaznaczone konta bez okna i wypisuje raport.
Kod wyjścia: 0 wszystko dobrze, 1 ostrzeżenie, 2 błąd czytania konta,
3 sprawdzenie nie mogło się odbyć.</source>
        <translation>VoIP account balances. Without options it opens the window; /C reads at once.
--sprawdz reads the selected accounts without a window and prints a report.
Exit status: 0 all is well, 1 a warning, 2 an account could not be read,
3 the check could not take place.</translation>
    </message>
    <message>
        <source>Czyta zaznaczone konta bez okna i wypisuje raport.</source>
        <translation>Reads the selected accounts without a window and prints a report.</translation>
    </message>
    <message>
        <source>Czyta tylko konto o tej nazwie (opcję można powtórzyć).</source>
        <translation>Reads only the account of this name (the option may be repeated).</translation>
    </message>
    <message>
        <source>nazwa</source>
        <translation>name</translation>
    </message>
    <message>
        <source>Nic nie czyta, wypisuje zapisane wyniki.</source>
        <translation>Reads nothing, prints the saved results.</translation>
    </message>
    <message>
        <source>Czyta nawet wtedy, gdy ostatnie czytanie było zbyt niedawno.</source>
        <translation>Reads even when the last reading was too recent.</translation>
    </message>
    <message>
        <source>Raport w formacie JSON.</source>
        <translation>The report in JSON.</translation>
    </message>
    <message>
        <source>Pokazuje tę pomoc.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Pokazuje wersję programu.</source>
        <translation>Shows the program&apos;s version.</translation>
    </message>
    <message>
        <source>nieznana opcja: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>opcja --konto wymaga nazwy konta</source>
        <translation>the option --konto needs an account name</translation>
    </message>
    <message>
        <source>--konto, --raport, --wymus i --json działają tylko z --sprawdz</source>
        <translation>--konto, --raport, --wymus and --json work only with --sprawdz</translation>
    </message>
    <message>
        <source>nieoczekiwany argument: %1</source>
        <translation>unexpected argument: %1</translation>
    </message>
    <message>
        <source>--raport nic nie czyta, więc nie łączy się z --wymus</source>
        <translation>--raport reads nothing, so it does not go with --wymus</translation>
    </message>
</context>
<context>
    <name>WynWlasciwosc</name>
    <message>
        <source>&apos;%1&apos; nie jest poprawną wartością zmiennoprzecinkową</source>
        <translation>&apos;%1&apos; is not a valid floating-point value</translation>
    </message>
</context>
<context>
    <name>Xml</name>
    <message>
        <source>Plik %1 nie jest poprawnym dokumentem XML: %2, bajt %3.</source>
        <translation>The file %1 is not a valid XML document: %2, byte %3.</translation>
    </message>
    <message>
        <source>bajty, które nie są tekstem UTF-8</source>
        <translation>bytes that are not UTF-8 text</translation>
    </message>
    <message>
        <source>znak o kodzie 0</source>
        <translation>a character of code 0</translation>
    </message>
    <message>
        <source>odwołanie „%1”, którego program nie zna</source>
        <translation>the reference “%1”, which the program does not know</translation>
    </message>
    <message>
        <source>poza elementem głównym</source>
        <translation>outside the root element</translation>
    </message>
    <message>
        <source>w „%1”</source>
        <translation>in “%1”</translation>
    </message>
    <message>
        <source>tekst %1</source>
        <translation>text %1</translation>
    </message>
    <message>
        <source>element „%1” %2</source>
        <translation>element “%1” %2</translation>
    </message>
    <message>
        <source>komentarz %1</source>
        <translation>comment %1</translation>
    </message>
    <message>
        <source>deklaracja typu dokumentu</source>
        <translation>a document type declaration</translation>
    </message>
    <message>
        <source>instrukcja przetwarzania %1</source>
        <translation>processing instruction %1</translation>
    </message>
    <message>
        <source>atrybut „%1” elementu „%2”</source>
        <translation>attribute “%1” of the element “%2”</translation>
    </message>
    <message>
        <source>element „%1” w „%2”</source>
        <translation>element “%1” in “%2”</translation>
    </message>
    <message>
        <source>drugi element „%1” w „%2”</source>
        <translation>a second element “%1” in “%2”</translation>
    </message>
    <message>
        <source>zawartość elementu „%1” w „%2” inna niż tekst</source>
        <translation>content other than text in the element “%1” in “%2”</translation>
    </message>
</context>
</TS>
