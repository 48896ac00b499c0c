<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Autor</name>
    <message>
        <source>Zespół Kestrova</source>
        <translation>The Kestrova team</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Nie można usunąć pliku %1.</source>
        <translation>Cannot delete the file %1.</translation>
    </message>
</context>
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
    <message>
        <source>Nie można odczytać archiwum rozmów</source>
        <translation>Cannot read the call archive</translation>
    </message>
    <message>
        <source>Nie można usunąć archiwum rozmów</source>
        <translation>Cannot clear the call archive</translation>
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
        <source>Kestrova nie może otworzyć %1. Sprawdzenie kont bez okna: kestrova --sprawdz</source>
        <translation>Kestrova cannot open %1. To check the accounts without a window: kestrova --check</translation>
    </message>
    <message>
        <source>; pokaz programu bez ekranu: xvfb-run scripts/run --demo</source>
        <translation>; to show the program without a screen: xvfb-run scripts/run --demo</translation>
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
    <name>KatalogDanych</name>
    <message>
        <source>Brak katalogu danych: zmienna HOME nie jest ustawiona, a KESTROVA_DIR nie wskazuje katalogu.</source>
        <translation>No data directory: HOME is not set and KESTROVA_DIR names no directory.</translation>
    </message>
    <message>
        <source>Katalog danych %1 jest nieużyteczny: %2.</source>
        <translation>The data directory %1 cannot be used: %2.</translation>
    </message>
    <message>
        <source>to nie jest katalog</source>
        <translation>it is not a directory</translation>
    </message>
    <message>
        <source>%1 nie jest katalogiem</source>
        <translation>%1 is not a directory</translation>
    </message>
    <message>
        <source>nie można go utworzyć (%1)</source>
        <translation>it cannot be created (%1)</translation>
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
    <message>
        <source>Nagłówki odpowiedzi serwera są za duże.</source>
        <translation>The server&apos;s headers are too large.</translation>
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
    <name>NajlepszeKonto</name>
    <message>
        <source>Dzwoń z: %1 — %2 min darmowych</source>
        <translation>Call from: %1 — %2 free min</translation>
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
    <message>
        <source>to nie jest zwykły plik</source>
        <translation>it is not a regular file</translation>
    </message>
</context>
<context>
    <name>Podsumowanie</name>
    <message numerus="yes">
        <source>%n dni</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message>
        <source>Data odczytu danych:</source>
        <translation>Data read on:</translation>
    </message>
    <message>
        <source>Stan konta:</source>
        <translation>Balance:</translation>
    </message>
    <message>
        <source>Darmowe rozmowy skończą się za</source>
        <translation>Free calls end in:</translation>
    </message>
    <message>
        <source>Suma kosztów rozmów z billingu:</source>
        <translation>Cost of the billed calls:</translation>
    </message>
    <message>
        <source>W ciągu ostatnich 7 dni wygadano:</source>
        <translation>Talked in the last 7 days:</translation>
    </message>
    <message>
        <source>W tym z darmowych rozmów:</source>
        <translation>Of that, free calls:</translation>
    </message>
    <message>
        <source>Pozostało darmowych minut:</source>
        <translation>Free minutes left:</translation>
    </message>
    <message>
        <source>W podane dni przybędzie następująca ilość minut:</source>
        <translation>Minutes that come back on these days:</translation>
    </message>
</context>
<context>
    <name>PortfelSystemowy</name>
    <message>
        <source>Portfel systemowy nie odpowiedział w ciągu %1 s.</source>
        <translation>The system keyring did not answer within %1 s.</translation>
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
    <message>
        <source>Kestrova: błąd przy odczycie</source>
        <translation>Kestrova: error while reading</translation>
    </message>
</context>
<context>
    <name>PrawaPlikow</name>
    <message>
        <source>Nie można ustawić praw dostępu do %1 (%2): system plików nie obsługuje praw Uniksa. Pliki programu są zapisywane bez nich i mogą być dostępne dla innych użytkowników.</source>
        <translation>Cannot set the access rights of %1 (%2): the file system has no Unix permissions. The program&apos;s files are written without them and may be open to other users.</translation>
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
    <name>RaportKonta</name>
    <message>
        <source>błąd czytania: %1</source>
        <translation>reading failed: %1</translation>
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
    <name>RaportWtyczki</name>
    <message>
        <source>sprawdzenie nie mogło się odbyć</source>
        <translation>the check could not take place</translation>
    </message>
    <message numerus="yes">
        <source>%n kont w porządku</source>
        <translation>
            <numerusform>%n account OK</numerusform>
            <numerusform>%n accounts OK</numerusform>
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
            <numerusform>the accounts were read less than %n minute ago: nothing was read, the report shows the saved results (--force reads anyway)</numerusform>
            <numerusform>the accounts were read less than %n minutes ago: nothing was read, the report shows the saved results (--force reads anyway)</numerusform>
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
    <message>
        <source>w Konta.kes nie ma żadnego konta</source>
        <translation>Konta.kes holds no account</translation>
    </message>
    <message>
        <source>żadne konto nie jest zaznaczone (--konto wybiera konta)</source>
        <translation>no account is selected (--account chooses accounts)</translation>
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
    <message>
        <source>b/d</source>
        <translation>n/a</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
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
    <name>TDaneForm</name>
    <message>
        <source>Lista rozmów</source>
        <translation>Billing</translation>
    </message>
    <message>
        <source>Plik</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Zapisz listę rozmów</source>
        <translation>Save the call list</translation>
    </message>
    <message>
        <source>Pliki tekstowe|*.txt|Wszystkie pliki|*.*</source>
        <translation>Text files|*.txt|All files|*.*</translation>
    </message>
    <message>
        <source>Podsumowanie</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Rozmowy</source>
        <translation>Calls</translation>
    </message>
</context>
<context>
    <name>THistoriaForm</name>
    <message>
        <source>Historia konta %1</source>
        <translation>Account history: %1</translation>
    </message>
    <message>
        <source>Zakres:</source>
        <translation>Range:</translation>
    </message>
    <message>
        <source>30 dni</source>
        <translation>30 days</translation>
    </message>
    <message>
        <source>90 dni</source>
        <translation>90 days</translation>
    </message>
    <message>
        <source>Rok</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Wszystko</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Zapisz jako CSV...</source>
        <translation>Save as CSV...</translation>
    </message>
    <message>
        <source>Saldo (€)</source>
        <translation>Balance (€)</translation>
    </message>
    <message>
        <source>Darmowe minuty</source>
        <translation>Free minutes</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Pliki CSV|*.csv|Wszystkie pliki|*.*</source>
        <translation>CSV files|*.csv|All files|*.*</translation>
    </message>
    <message>
        <source>Darmowe rozmowy skończą się %1</source>
        <translation>Free calls end on %1</translation>
    </message>
    <message>
        <source>Saldo i darmowe minuty</source>
        <translation>Balance and free minutes</translation>
    </message>
    <message>
        <source>Odczyty</source>
        <translation>Readings</translation>
    </message>
    <message>
        <source>Miesiące</source>
        <translation>Months</translation>
    </message>
    <message>
        <source>Odczyty i miesiące</source>
        <translation>Readings and months</translation>
    </message>
</context>
<context>
    <name>TKonfForm</name>
    <message>
        <source>Konfiguracja</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Pobieranie danych</source>
        <translation>Fetching data</translation>
    </message>
    <message>
        <source>Ostrzegaj gdy dane będą ściagane częściej niż (min):</source>
        <translation>Warn when data is fetched more often than (min):</translation>
    </message>
    <message>
        <source>Ilość dodatkowych prób czytania danych (0..8):</source>
        <translation>Additional attempts at reading data (0..8):</translation>
    </message>
    <message>
        <source>Zapisuj wszystkie billingi po przeczytaniu danych</source>
        <translation>Save every call list after reading the data</translation>
    </message>
    <message>
        <source>Analiza/liczenie</source>
        <translation>Analysis/counting</translation>
    </message>
    <message>
        <source>Naliczanie:</source>
        <translation>Charging:</translation>
    </message>
    <message>
        <source>minutowe</source>
        <translation>per minute</translation>
    </message>
    <message>
        <source>sekundowe</source>
        <translation>per second</translation>
    </message>
    <message>
        <source>Widok</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Format pokazywania czasów:</source>
        <translation>Format of the times shown:</translation>
    </message>
    <message>
        <source>Pokazuj datę, do której będą działać darmowe rozmowy</source>
        <translation>Show the date up to which free calls will work</translation>
    </message>
    <message>
        <source>Pokazuj sumę wygadanych minut</source>
        <translation>Show the total of minutes talked</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Ostrzegaj gdy na koncie pozostanie mniej niż [€]:</source>
        <translation>Warn when the account holds less than [€]:</translation>
    </message>
    <message>
        <source>Ostrzegaj gdy ważność konta spadnie poniżej [dni]:</source>
        <translation>Warn when the account is valid for less than [days]:</translation>
    </message>
    <message>
        <source>Pamiętaj stan kont</source>
        <translation>Remember the accounts&apos; state</translation>
    </message>
    <message>
        <source>Przechowuj hasła w systemowym portfelu</source>
        <translation>Keep the passwords in the system keyring</translation>
    </message>
    <message>
        <source>Obserwacja</source>
        <translation>Watching</translation>
    </message>
    <message>
        <source>Czytaj dane co (min, 0 = nie czytaj samodzielnie):</source>
        <translation>Read data every (min, 0 = not on its own):</translation>
    </message>
    <message>
        <source>Powiadamiaj o błędach i ostrzeżeniach</source>
        <translation>Notify of errors and warnings</translation>
    </message>
    <message>
        <source>Pokazuj ikonę w zasobniku systemowym</source>
        <translation>Show an icon in the system tray</translation>
    </message>
    <message>
        <source>Zamknięcie okna chowa je do zasobnika</source>
        <translation>Closing the window hides it in the tray</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HH:NN:SS</source>
        <translation>HH:MM:SS</translation>
    </message>
    <message>
        <source>X min</source>
        <translation>X min</translation>
    </message>
    <message>
        <source>HH:NN:SS (X min)</source>
        <translation>HH:MM:SS (X min)</translation>
    </message>
    <message>
        <source>Uruchamiaj przy logowaniu</source>
        <translation>Start at login</translation>
    </message>
    <message>
        <source>Dane będą czytane co %1 min (limit zbyt częstego czytania)</source>
        <translation>Readings will be every %1 min (the too-frequent reading limit)</translation>
    </message>
    <message>
        <source>Zapisuj odczyty i rozmowy w historii</source>
        <translation>Keep readings and calls in the history</translation>
    </message>
</context>
<context>
    <name>TKontaForm</name>
    <message>
        <source>Konta</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Przesuń w górę</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Przesuń w dół</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TKontoEditForm</name>
    <message>
        <source>Edycja konta</source>
        <translation>Edit account</translation>
    </message>
    <message>
        <source>Nazwa konta:</source>
        <translation>Account name:</translation>
    </message>
    <message>
        <source>Betamax: (np poivy.com)</source>
        <translation>Provider domain (Betamax):</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message>
        <source>Hasło:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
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
        <source>Gdy program działał bez obsługi, wystąpiły błędy:

</source>
        <translation>While the program ran unattended, these errors occurred:

</translation>
    </message>
    <message>
        <source>Historia konta...</source>
        <translation>Account history...</translation>
    </message>
    <message>
        <source>Czytaj dane (F5)</source>
        <translation>Read data (F5)</translation>
    </message>
    <message>
        <source>Przerwij (Esc)</source>
        <translation>Abort (Esc)</translation>
    </message>
</context>
<context>
    <name>TNewWerForm</name>
    <message>
        <source>Jest dostepna nowa wersja programu.</source>
        <translation>A new version of the program is available.</translation>
    </message>
    <message>
        <source>Masz najnowszą wersje programu.</source>
        <translation>You have the newest version of the program.</translation>
    </message>
    <message>
        <source>Nie ustawiono serwera aktualizacji (kestrova.ini, [Aktualizacja] Serwer).</source>
        <translation>No update server is set (kestrova.ini, [Aktualizacja] Serwer).</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas pobierania informacji.</source>
        <translation>An error occurred while fetching the information.</translation>
    </message>
    <message>
        <source>Sprawdzanie aktualizacji</source>
        <translation>Check for a newer version</translation>
    </message>
    <message>
        <source>Przejdź na stronę programu</source>
        <translation>Go to the program&apos;s web page</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Sprawdzam czy jest nowa wersja...</source>
        <translation>Checking for a new version...</translation>
    </message>
</context>
<context>
    <name>TNumeryForm</name>
    <message>
        <source>Lista numerów</source>
        <translation>Premium number masks</translation>
    </message>
    <message>
        <source>Maski na numery płatne</source>
        <translation>Premium number masks</translation>
    </message>
    <message>
        <source>Znaki specjalne:
&quot;*&quot; - oznacza dowolny ciąg znaków
&quot;?&quot; - oznacza jeden dowolny znak
&quot;;&quot; na początku linii oznacza komentarz.
Wszystkie numery należy pisać tak jak występują w billingu (ze znakiem &quot;+&quot;, kodem kraju, itp).</source>
        <translation>Special characters:
&quot;*&quot; - means any run of characters
&quot;?&quot; - means any one character
&quot;;&quot; at the start of a line marks a comment.
Write every number as it stands in the call list (with the &quot;+&quot; sign, the country code, etc).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Linia %1 zawiera znak &quot;%2&quot; (U+%3), którego nie można zapisać w pliku NrLista.kes: zmieniłby się w &quot;?&quot;, który w masce oznacza jeden dowolny znak.</source>
        <translation>Line %1 holds the character &quot;%2&quot; (U+%3), which the file NrLista.kes cannot hold: it would turn into &quot;?&quot;, which in a mask means any one character.</translation>
    </message>
    <message>
        <source>Zapisać zmiany w liście numerów?</source>
        <translation>Save the changes to the premium number masks?</translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Znaki specjalne</source>
        <translation>Special characters</translation>
    </message>
</context>
<context>
    <name>TPasekBledow</name>
    <message>
        <source>Błąd odczytu</source>
        <translation>Reading error</translation>
    </message>
    <message>
        <source>Zamknij komunikat</source>
        <translation>Close the message</translation>
    </message>
</context>
<context>
    <name>TPasekZakladek</name>
    <message>
        <source>Przewiń w lewo</source>
        <translation>Scroll Left</translation>
    </message>
    <message>
        <source>Przewiń w prawo</source>
        <translation>Scroll Right</translation>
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
    <message>
        <source>Pokaż konto</source>
        <translation>Show account</translation>
    </message>
</context>
<context>
    <name>TPustaLista</name>
    <message>
        <source>Nie ma jeszcze żadnego konta. Dodaj konto operatora, a program pokaże jego saldo i darmowe minuty.</source>
        <translation>There is no account yet. Add a provider account and the program will show its balance and free minutes.</translation>
    </message>
    <message>
        <source>Dodaj pierwsze konto…</source>
        <translation>Add the first account…</translation>
    </message>
    <message>
        <source>Bez konta: scripts/run --demo w katalogu źródeł pokazuje program na przykładowych kontach.</source>
        <translation>No account at hand: scripts/run --demo in the source folder shows the program on sample accounts.</translation>
    </message>
</context>
<context>
    <name>TRuchyHasel</name>
    <message>
        <source>Nie wszystkie hasła udało się odczytać z portfela systemowego (%1). Zostają w portfelu, a ustawienie pozostaje włączone.</source>
        <translation>Not every password could be read from the system keyring (%1). They stay in the keyring, and the setting stays on.</translation>
    </message>
    <message>
        <source>Nie wszystkie hasła trafiły do portfela systemowego (%1). Pozostałe zostają w pliku Konta.kes, a hasła nie są przechowywane w portfelu.</source>
        <translation>Not every password went into the system keyring (%1). The others stay in the file Konta.kes, and no passwords are kept in the keyring.</translation>
    </message>
    <message>
        <source>Nie wszystkie hasła trafiły do portfela systemowego (%1). Pozostałe zostają w pliku Konta.kes i zostaną przeniesione przy następnym uruchomieniu.</source>
        <translation>Not every password went into the system keyring (%1). The others stay in the file Konta.kes and will be moved at the next start.</translation>
    </message>
    <message>
        <source>Nie wszystkie hasła trafiły do portfela systemowego (%1). Nowe hasła zostają w pliku Konta.kes, a hasło konta o zmienionej nazwie zostaje pod starą nazwą.</source>
        <translation>Not every password went into the system keyring (%1). New passwords stay in the file Konta.kes, and the password of a renamed account stays under its old name.</translation>
    </message>
    <message>
        <source>Portfel systemowy jest zamknięty lub niedostępny. Konta, których hasła są w portfelu, nie zostaną przeczytane; hasła, które są jeszcze w pliku Konta.kes, zostają tam.</source>
        <translation>The system keyring is locked or unavailable. Accounts whose passwords are in the keyring will not be read; passwords still in the file Konta.kes stay there.</translation>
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
    <name>TZestawienieWidok</name>
    <message>
        <source>Miesiąc</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Rozmowy</source>
        <translation>Calls</translation>
    </message>
    <message>
        <source>Minuty</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Koszt (€)</source>
        <translation>Cost (€)</translation>
    </message>
    <message>
        <source>Darmowe minuty</source>
        <translation>Free minutes</translation>
    </message>
    <message>
        <source>Najdłużej z</source>
        <translation>Longest with</translation>
    </message>
    <message>
        <source>Zapisz jako CSV...</source>
        <translation>Save as CSV...</translation>
    </message>
    <message>
        <source>Wyczyść archiwum...</source>
        <translation>Clear archive...</translation>
    </message>
    <message>
        <source>Pliki CSV|*.csv|Wszystkie pliki|*.*</source>
        <translation>CSV files|*.csv|All files|*.*</translation>
    </message>
    <message>
        <source>%1 miesięcznie</source>
        <translation>%1 monthly</translation>
    </message>
    <message>
        <source>Usunąć z archiwum wszystkie rozmowy konta %1? Odczyty w historii zostaną.</source>
        <translation>Remove all calls of the account %1 from the archive? The readings in the history stay.</translation>
    </message>
    <message>
        <source>Zestawienie miesięczne</source>
        <translation>Monthly statement</translation>
    </message>
    <message>
        <source>Koszt w miesiącach</source>
        <translation>Cost per month</translation>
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
        <source>Czyta zaznaczone konta bez okna i wypisuje raport.</source>
        <translation>Reads the selected accounts without a window and prints a report.</translation>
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
        <translation>the option --account needs an account name</translation>
    </message>
    <message>
        <source>nieoczekiwany argument: %1</source>
        <translation>unexpected argument: %1</translation>
    </message>
    <message>
        <source>--raport nic nie czyta, więc nie łączy się z --wymus</source>
        <translation>--report reads nothing, so it does not go with --force</translation>
    </message>
    <message>
        <source>Czyta tylko konto o tej nazwie i tylko o nim mówi (opcję można powtórzyć).</source>
        <translation>Reads only the account of this name and reports only on it (may be repeated).</translation>
    </message>
    <message>
        <source>Nic nie wypisuje, gdy wszystko w porządku (kod 0); inaczej wypisuje to, co bez tej opcji.</source>
        <translation>Prints nothing when all is well (status 0); otherwise prints what it would without this option.</translation>
    </message>
    <message>
        <source>Raport wtyczki monitorowania (Nagios, Icinga): wiersz stanu z danymi wydajności, pod nim raport tekstowy.</source>
        <translation>A monitoring plugin report (Nagios, Icinga): a status line with performance data, the text report below it.</translation>
    </message>
    <message>
        <source>--konto, --raport, --wymus, --json, --cicho i --wtyczka działają tylko z --sprawdz</source>
        <translation>--account, --report, --force, --json, --quiet and --plugin work only with --check</translation>
    </message>
    <message>
        <source>--json i --wtyczka to dwa różne raporty: wybierz jeden</source>
        <translation>--json and --plugin are two different reports: choose one</translation>
    </message>
    <message>
        <source>Stan kont VoIP. Bez opcji otwiera okno; /C czyta konta zaraz po starcie.
Drugie uruchomienie z tym samym katalogiem danych pokazuje okno pierwszego.
Z --sprawdz czyta zaznaczone konta bez okna i wypisuje raport.
Kod wyjścia: 0 wszystko dobrze, 1 ostrzeżenie, 2 błąd czytania konta,
3 sprawdzenie nie mogło się odbyć.</source>
        <translation>VoIP account balances. Without options it opens the window; /C reads at once.
A second start on the same data directory shows the first one&apos;s window.
--check reads the selected accounts without a window and prints a report.
Exit status: 0 all is well, 1 a warning, 2 an account could not be read,
3 the check could not take place.</translation>
    </message>
    <message>
        <source>Otwiera okno schowane w zasobniku, gdy ikona zasobnika jest widoczna.</source>
        <translation>Opens the window hidden in the tray when the tray icon is shown.</translation>
    </message>
    <message>
        <source>--zasobnik działa tylko z oknem, nie z --sprawdz</source>
        <translation>--tray works with the window only, not with --check</translation>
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
