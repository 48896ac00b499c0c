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
    <name>TDaneForm</name>
    <message>
        <source>Lista rozmów</source>
        <translation>Call list</translation>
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
</context>
<context>
    <name>TKonfForm</name>
    <message>
        <source>Konfiguracja</source>
        <translation>Settings</translation>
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
        <translation>Betamax: (e.g. poivy.com)</translation>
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
        <source>Przy ostatnim zamknięciu programu wystąpiły błędy:

</source>
        <translation>Errors occurred when the program last closed:

</translation>
    </message>
    <message>
        <source>Historia konta...</source>
        <translation>Account history...</translation>
    </message>
    <message>
        <source>Portfel systemowy jest zamknięty lub niedostępny. Konta, których hasła są w portfelu, nie zostaną przeczytane; hasła, które są jeszcze w pliku Konta.kes, zostają tam.</source>
        <translation>The system keyring is locked or unavailable. Accounts whose passwords are in the keyring will not be read; passwords still in the file Konta.kes stay there.</translation>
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
        <translation>Not every password went into the system keyring (%1). The others stay in the file Konta.kes, and no passwords are kept in the keyring.</translation>
    </message>
    <message>
        <source>Nie wszystkie hasła trafiły do portfela systemowego (%1). Pozostałe zostają w pliku Konta.kes i zostaną przeniesione przy następnym uruchomieniu.</source>
        <translation>Not every password went into the system keyring (%1). The others stay in the file Konta.kes and will be moved at the next start.</translation>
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
        <translation>Checking for updates</translation>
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
        <translation>Number list</translation>
    </message>
    <message>
        <source>Maski na numery płatne</source>
        <translation>Masks for paid numbers</translation>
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
        <translation>Save the changes to the number list?</translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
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
