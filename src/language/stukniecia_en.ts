<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pl">
<context>
    <name>CommandLine</name>
    <message>
        <source>„%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Ziarno losowania, od 0 do 18446744073709551615, zamiast zegara: to samo ziarno i ta sama liczba biesiadników dają to samo rozsadzenie i te same klatki.</source>
        <translation>Random seed, from 0 to 18446744073709551615, instead of the clock: the same seed and the same number of guests give the same seating and the same frames.</translation>
    </message>
    <message>
        <source>Zapisuje klatki przebiegu bez okna, jako KATALOG/N/k.bmp dla każdego stuknięcia k, tak jak zapis z okna.</source>
        <translation>Saves the run&apos;s frames without a window, as DIR/N/k.bmp for each clink k, as the window saves them.</translation>
    </message>
    <message>
        <source>KATALOG</source>
        <translation>DIR</translation>
    </message>
    <message>
        <source>Zapisuje przebieg bez okna jako film, rodzaj według rozszerzenia: .mp4 (H.264, do stron WWW), .webm (VP9), .mkv (FFV1, bez strat), .gif (animacja w kółko, każda klatka co do piksela taka jak obraz).</source>
        <translation>Saves the run without a window as a video, its kind by the extension: .mp4 (H.264, for web pages), .webm (VP9), .mkv (FFV1, lossless), .gif (a looping animation, every frame pixel for pixel the picture).</translation>
    </message>
    <message>
        <source>PLIK</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Klatki filmu na sekundę (domyślnie 30). GIF mierzy czas klatki w setnych sekundy: bierze najbliższy, lecz nie krótszy niż 2 setne (30 kl./s daje 3 setne, czyli 33,3 kl./s).</source>
        <translation>Video frames per second (default 30). GIF counts a frame&apos;s time in hundredths of a second: it takes the nearest, but no shorter than 2 hundredths (30 fps gives 3 hundredths, that is 33.3 fps).</translation>
    </message>
    <message>
        <source>Jak długo film pokazuje samych posadzonych biesiadników, przed pierwszym stuknięciem (domyślnie 1; 0: wcale).</source>
        <translation>How long the video shows the seated guests alone, before the first clink (default 1; 0: not at all).</translation>
    </message>
    <message>
        <source>SEKUNDY</source>
        <translation>SECONDS</translation>
    </message>
    <message>
        <source>Jak długo film pokazuje końcowy napis (domyślnie 3).</source>
        <translation>How long the video shows the final caption (default 3).</translation>
    </message>
    <message>
        <source>Bez wiersza postępu w terminalu.</source>
        <translation>No progress line on the terminal.</translation>
    </message>
    <message>
        <source>Nieoczekiwany argument %1.</source>
        <translation>Unexpected argument %1.</translation>
    </message>
    <message>
        <source>--guests: %1 nie jest liczbą biesiadników (liczba całkowita od 0 do %2).</source>
        <translation>--guests: %1 is not a number of guests (a whole number from 0 to %2).</translation>
    </message>
    <message>
        <source>--guests: %1 to więcej biesiadników, niż obraz pomieści: najwyżej %2.</source>
        <translation>--guests: %1 is more guests than the picture can seat: at most %2.</translation>
    </message>
    <message>
        <source>--seed: %1 nie jest ziarnem (liczba całkowita od 0 do 18446744073709551615).</source>
        <translation>--seed: %1 is not a seed (a whole number from 0 to 18446744073709551615).</translation>
    </message>
    <message>
        <source>--fps: %1 nie jest liczbą klatek na sekundę (liczba większa od 0, najwyżej 1000, do trzech miejsc po przecinku).</source>
        <translation>--fps: %1 is not a number of frames per second (a number greater than 0, at most 1000, with up to three decimals).</translation>
    </message>
    <message>
        <source>--%1: %2 nie jest czasem w sekundach (liczba od 0 do 3600, do trzech miejsc po przecinku).</source>
        <translation>--%1: %2 is not a time in seconds (a number from 0 to 3600, with up to three decimals).</translation>
    </message>
    <message>
        <source>--frames: brak nazwy katalogu.</source>
        <translation>--frames: no folder name.</translation>
    </message>
    <message>
        <source>--video: %1 nie ma rozszerzenia filmu, które umiem zapisać: .mp4, .webm, .mkv lub .gif.</source>
        <translation>--video: %1 has no extension of a video I can write: .mp4, .webm, .mkv or .gif.</translation>
    </message>
    <message>
        <source>--%1 dotyczy filmu i działa tylko z --video.</source>
        <translation>--%1 is for the video and works only with --video.</translation>
    </message>
    <message>
        <source>Pokazuje tę pomoc.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Pokazuje numer wersji.</source>
        <translation>Shows the version number.</translation>
    </message>
    <message>
        <source>Ile stuknięć kieliszków potrzeba, aby każdy biesiadnik stuknął się z każdym.
Bez opcji otwiera okno; z --frames lub --video zapisuje przebieg bez okna.</source>
        <translation>How many clinks of glasses it takes for every guest to clink with every other guest.
Without options it opens the window; with --frames or --video it saves the run without a window.</translation>
    </message>
    <message>
        <source>Liczba biesiadników, od 0 do %1 (domyślnie 4). Rozsadzenie wszystkich udaje się do %2 zawsze, od %3 do %4 czasem, zależnie od ziarna, od %5 do %1 rzadko, a więcej nigdy. W oknie ustawia pole liczby, z --frames lub --video wybiera przebieg do zapisania.</source>
        <translation>Number of guests, from 0 to %1 (default 4). Everyone is seated always up to %2, sometimes from %3 to %4, depending on the seed, rarely from %5 to %1, and never beyond. In the window it sets the count field; with --frames or --video it picks the run to save.</translation>
    </message>
    <message>
        <source>Jak długo film pokazuje każde stuknięcie, w milisekundach, jak suwak „Szybkość” w oknie (domyślnie 0: jedna klatka na stuknięcie); najmniej jedna klatka.</source>
        <translation>How long the video shows each clink, in milliseconds, as the window&apos;s “Szybkość” slider (default 0: one frame a clink); one frame at the least.</translation>
    </message>
    <message>
        <source>Kolor obwódek biesiadników jako RRGGBB (domyślnie 000000, czarny). W oknie każdy kolejny przebieg obwodzi ich kolorem ostatniej kreski poprzedniego; „Kopiuj polecenie” podaje go tą opcją.</source>
        <translation>The guests&apos; outline colour as RRGGBB (default 000000, black). In the window every later run outlines them in the colour of the previous run&apos;s last line; “Kopiuj polecenie” gives it with this option.</translation>
    </message>
    <message>
        <source>Kolor tła jako RRGGBB (domyślnie ffffff, biały). W oknie start ponowiony przed pierwszym stuknięciem maluje tło kolorem ostatniego biesiadnika; „Kopiuj polecenie” podaje go tą opcją.</source>
        <translation>The background colour as RRGGBB (default ffffff, white). In the window a start made again before the first clink paints the background in the last guest&apos;s colour; “Kopiuj polecenie” gives it with this option.</translation>
    </message>
    <message>
        <source>Nieznana opcja %1.</source>
        <translation>Unknown option %1.</translation>
    </message>
    <message>
        <source>Nieznane opcje: %1.</source>
        <translation>Unknown options: %1.</translation>
    </message>
    <message>
        <source>Brak wartości po %1.</source>
        <translation>Missing value after %1.</translation>
    </message>
    <message>
        <source>Zbędna wartość po %1.</source>
        <translation>Unexpected value after %1.</translation>
    </message>
    <message>
        <source>--pace: %1 nie jest czasem w milisekundach (liczba całkowita od 0 do %2).</source>
        <translation>--pace: %1 is not a time in milliseconds (a whole number from 0 to %2).</translation>
    </message>
    <message>
        <source>--%1: %2 nie jest kolorem (sześć cyfr szesnastkowych RRGGBB, np. ff0000).</source>
        <translation>--%1: %2 is not a colour (six hexadecimal digits RRGGBB, e.g. ff0000).</translation>
    </message>
    <message>
        <source>--progress-fd: %1 nie jest numerem deskryptora.</source>
        <translation>--progress-fd: %1 is not a descriptor number.</translation>
    </message>
    <message>
        <source>--%1 działa tylko z --frames lub --video.</source>
        <translation>--%1 works only with --frames or --video.</translation>
    </message>
    <message>
        <source>ten program tylko zapisuje przebiegi (--frames, --video); okno, pomoc i wersję daje stukniecia.</source>
        <translation>this program only saves runs (--frames, --video); the window, the help and the version come from stukniecia.</translation>
    </message>
    <message>
        <source>Otwiera okno na pełnym ekranie, sam obraz, 1:1 tam, gdzie się mieści (F11 lub Esc wraca).</source>
        <translation>Opens the window full screen, the picture alone, at 1:1 where it fits (F11 or Esc goes back).</translation>
    </message>
    <message>
        <source>Wygładza obraz pokazany w mniejszej skali, tak by cienkie linie zostały całe.</source>
        <translation>Smooths the picture shown smaller, so that thin lines stay whole.</translation>
    </message>
    <message>
        <source>--%1 podano więcej niż raz; każda opcja może być podana tylko raz.</source>
        <translation>--%1 was given more than once; each option may be given only once.</translation>
    </message>
    <message>
        <source>--fps: %1 to za mało dla GIF-a: GIF trzyma klatkę najwyżej 655,35 s, czyli potrzebuje co najmniej 0,002 klatki na sekundę.</source>
        <translation>--fps: %1 is too few for a GIF: a GIF holds a frame for at most 655.35 s, so it needs at least 0.002 frames per second.</translation>
    </message>
    <message>
        <source>Postęp dla programu, który uruchamia eksport: wiersze „progress ZROBIONE WSZYSTKIE”, na koniec przerwanego „kept ZDANIE” (co z niego zapisano), a nieudanego „failure ZDANIE”, do deskryptora N.</source>
        <translation>Progress for a program that runs the export: lines “progress DONE TOTAL”, at the end of a stopped one “kept SENTENCE” (what of it was saved), and of a failed one “failure SENTENCE”, to descriptor N.</translation>
    </message>
    <message>
        <source>
Kody wyjścia:
  0    zrobione
  1    nie zrobione: liczby nie da się rozsadzić, rozsadzanie się zacięło
       albo pliku nie zapisano
  2    błędny wiersz poleceń
  130  przerwane przez Ctrl-C (SIGINT); zapisane pliki są całe
  138  anulowane przez SIGUSR1, jak „Anuluj” w oknie: z filmu nie zostaje nic
  141  przerwane, bo postępu nie da się już pisać do --progress-fd (jego
       odbiorca zniknął); zapisane pliki są całe
  143  przerwane przez SIGTERM; zapisane pliki są całe
</source>
        <translation>
Exit status:
  0    done
  1    not done: the count cannot be seated, the seating jammed
       or a file was not written
  2    wrong command line
  130  stopped by Ctrl-C (SIGINT); the files written are complete
  138  cancelled by SIGUSR1, as “Anuluj” in the window: nothing of the video stays
  141  stopped because the progress can no longer be written to --progress-fd
       (its reader went away); the files written are complete
  143  stopped by SIGTERM; the files written are complete
</translation>
    </message>
</context>
<context>
    <name>CommandLineExport</name>
    <message>
        <source>%1: przerwano natychmiast; na dysku zostały tylko całe pliki.
</source>
        <translation>%1: stopped at once; only complete files are left on the disk.
</translation>
    </message>
    <message>
        <source>przerwano po %1 z %2 stuknięć; to, co zapisano, jest całe.</source>
        <translation>stopped after %1 of %2 clinks; what was written is complete.</translation>
    </message>
    <message>
        <source>ziarno %1 (ten sam przebieg da --seed %1)</source>
        <translation>seed %1 (--seed %1 gives the same run)</translation>
    </message>
    <message>
        <source>anulowano po %1 z %2 stuknięć; filmu nie zapisano.</source>
        <translation>cancelled after %1 of %2 clinks; the video was not saved.</translation>
    </message>
    <message>
        <source>%1: przerwano po %2 z %3 stuknięć; to, co zapisano, jest całe.</source>
        <translation>%1: stopped after %2 of %3 clinks; what was written is complete.</translation>
    </message>
    <message>
        <source>odbiorca zniknął</source>
        <translation>its reader went away</translation>
    </message>
    <message>
        <source>postępu nie da się już pisać do deskryptora %1 (%2)</source>
        <translation>the progress can no longer be written to descriptor %1 (%2)</translation>
    </message>
    <message>
        <source>--progress-fd: deskryptor %1 nie jest otwarty.</source>
        <translation>--progress-fd: descriptor %1 is not open.</translation>
    </message>
    <message>
        <source>--progress-fd: deskryptor %1 nie jest otwarty do zapisu.</source>
        <translation>--progress-fd: descriptor %1 is not open for writing.</translation>
    </message>
</context>
<context>
    <name>DisplayWatch</name>
    <message>
        <source>ekran %1 przestał odpowiadać (nic od 10 s); program kończy pracę</source>
        <translation>the display %1 stopped answering (nothing for 10 s); the program ends</translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <source>Nieznany błąd</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Brak pamięci.</source>
        <translation>Out of memory.</translation>
    </message>
</context>
<context>
    <name>ExportProgram</name>
    <message>
        <source>Nie znaleziono programu eksportu: /proc/self/exe nie mówi, gdzie jest ten program, a w %1 go nie ma.</source>
        <translation>The export program was not found: /proc/self/exe does not say where this program is, and it is not in %1.</translation>
    </message>
    <message>
        <source>Nie znaleziono programu eksportu ani w %1, ani w %2.</source>
        <translation>The export program was found neither in %1 nor in %2.</translation>
    </message>
</context>
<context>
    <name>FfmpegErrorText</name>
    <message>
        <source>błąd biblioteki FFmpeg (%1)</source>
        <translation>FFmpeg library error (%1)</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>Nie znaleziono kroju „%1” ani domyślnego kroju bezszeryfowego</source>
        <translation>No font face found for &quot;%1&quot; nor a default sans-serif face</translation>
    </message>
    <message>
        <source>Nie można otworzyć kroju %1</source>
        <translation>Cannot open the font face %1</translation>
    </message>
    <message>
        <source>Nie można ustawić kroju %1 na %2 pikseli</source>
        <translation>Cannot size the font face %1 to %2 pixels</translation>
    </message>
    <message>
        <source>Nie można uruchomić biblioteki FreeType</source>
        <translation>Cannot start the FreeType library</translation>
    </message>
</context>
<context>
    <name>Frames</name>
    <message>
        <source>Nie zapisano klatek w katalogu %1: potrzeba %2, wolne %3.</source>
        <translation>Could not save the frames in the folder %1: %2 needed, %3 free.</translation>
    </message>
    <message>
        <source>Nie zapisano klatki w katalogu %1: %2.</source>
        <translation>Could not save the frame in the folder %1: %2.</translation>
    </message>
    <message>
        <source>Nie zapisano klatki %1: %2.</source>
        <translation>Could not save the frame %1: %2.</translation>
    </message>
    <message>
        <source>Klatki do stuknięcia %1 są w katalogu %2.</source>
        <translation>The frames up to clink %1 are in the folder %2.</translation>
    </message>
    <message>
        <source>Nie zapisano klatek w katalogu %1: %2.</source>
        <translation>Could not save the frames in the folder %1: %2.</translation>
    </message>
    <message>
        <source>%1 to dowiązanie symboliczne do miejsca, którego nie ma</source>
        <translation>%1 is a symbolic link to a place that does not exist</translation>
    </message>
    <message>
        <source>nie można utworzyć katalogu %1: %2</source>
        <translation>cannot create the folder %1: %2</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Nie zapisano obrazu %1: %2.</source>
        <translation>Could not save the picture %1: %2.</translation>
    </message>
    <message>
        <source>Nie zapisano obrazu %1: obraz może być plikiem .png, .bmp lub .jpg.</source>
        <translation>Could not save the picture %1: a picture can be a .png, .bmp or .jpg file.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Nie wypisano na standardowe wyjście: %1.</source>
        <translation>Cannot write to standard output: %1.</translation>
    </message>
    <message>
        <source>Nie uruchomiono programu eksportu %1: %2.</source>
        <translation>Could not start the export program %1: %2.</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>klatki %1/%2, %3 kl./s, zostało %4</source>
        <translation>frames %1/%2, %3 fps, %4 left</translation>
    </message>
</context>
<context>
    <name>ScreenScale</name>
    <message>
        <source>nie można otworzyć okna: %1</source>
        <translation>cannot open the window: %1</translation>
    </message>
    <message>
        <source>%1: „%2” to nie liczba, którą odczyta Qt (ułamek z kropką, np. 1.5)</source>
        <translation>%1: “%2” is not a number Qt can read (a decimal with a point, such as 1.5)</translation>
    </message>
    <message>
        <source>%1: skala %2 nie jest skończoną liczbą</source>
        <translation>%1: the scale %2 is not a finite number</translation>
    </message>
    <message>
        <source>%1: skala %2 jest za mała: najmniejsza to 0.5 (przy mniejszej teksty okna mają poniżej 6 pikseli wysokości)</source>
        <translation>%1: the scale %2 is too small: the smallest is 0.5 (below it the window&apos;s texts are under 6 pixels high)</translation>
    </message>
    <message>
        <source>przy skali %1 (%2) okno nie mieści się na ekranie; ten ekran mieści je przy QT_SCALE_FACTOR do %3</source>
        <translation>at the scale %1 (%2) the window does not fit on the screen; this screen holds it with QT_SCALE_FACTOR up to %3</translation>
    </message>
    <message>
        <source>przy skali %1 (%2) okno nie mieści się na ekranie; ten ekran mieści je przy skali do %3</source>
        <translation>at the scale %1 (%2) the window does not fit on the screen; this screen holds it at a scale of up to %3</translation>
    </message>
</context>
<context>
    <name>Seating</name>
    <message>
        <source>Spróbuj ponownie.</source>
        <translation>Try again.</translation>
    </message>
    <message>
        <source>Podaj inne --seed.</source>
        <translation>Give another --seed.</translation>
    </message>
    <message>
        <source>Spróbuj ponownie: tylu biesiadników udaje się rozsadzić tylko czasem, zależnie od ziarna, a do %1 zawsze.</source>
        <translation>Try again: so many guests are seated only sometimes, depending on the seed, and up to %1 always.</translation>
    </message>
    <message>
        <source>Podaj inne --seed: tylu biesiadników udaje się rozsadzić tylko czasem, zależnie od ziarna, a do %1 zawsze.</source>
        <translation>Give another --seed: so many guests are seated only sometimes, depending on the seed, and up to %1 always.</translation>
    </message>
    <message>
        <source>Zmniejsz ich liczbę: tylu biesiadników udaje się rozsadzić rzadko, kilka razy na dziesięć tysięcy prób; do %1 czasem, a do %2 zawsze.</source>
        <translation>Seat fewer guests: so many are seated rarely, a few times in ten thousand tries; up to %1 sometimes, and up to %2 always.</translation>
    </message>
    <message>
        <source>Nie da się rozsadzić %1 biesiadników: obraz pomieści najwyżej %2.</source>
        <translation>%1 guests cannot be seated: the picture holds at most %2.</translation>
    </message>
    <message>
        <source>Zabrakło miejsca przy stole: posadzono %1 z %2 biesiadników.</source>
        <translation>No room left at the table: %1 of %2 guests were seated.</translation>
    </message>
</context>
<context>
    <name>SystemErrorText</name>
    <message>
        <source>brak miejsca na dysku</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>przekroczony przydział miejsca na dysku</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>plik byłby za duży</source>
        <translation>the file would be too large</translation>
    </message>
    <message>
        <source>brak uprawnień</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>system plików jest tylko do odczytu</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>w tym miejscu jest katalog</source>
        <translation>there is a folder in its place</translation>
    </message>
    <message>
        <source>część ścieżki nie jest katalogiem</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>nie ma takiego katalogu</source>
        <translation>no such folder</translation>
    </message>
    <message>
        <source>za długa nazwa</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>za dużo dowiązań symbolicznych</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>błąd wejścia-wyjścia</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>brak pamięci</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>za dużo otwartych plików</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>plik już istnieje</source>
        <translation>the file already exists</translation>
    </message>
    <message>
        <source>zasób jest zajęty</source>
        <translation>the resource is busy</translation>
    </message>
    <message>
        <source>nieprawidłowa nazwa lub argument</source>
        <translation>invalid name or argument</translation>
    </message>
    <message>
        <source>brak urządzenia</source>
        <translation>no such device</translation>
    </message>
    <message>
        <source>nieaktualny uchwyt pliku sieciowego</source>
        <translation>stale network file handle</translation>
    </message>
    <message>
        <source>nieznany błąd</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>błąd systemu nr %1</source>
        <translation>system error %1</translation>
    </message>
</context>
<context>
    <name>Video</name>
    <message>
        <source>Nie zapisano filmu %1: nieznany rodzaj pliku.</source>
        <translation>Could not save the video %1: unknown kind of file.</translation>
    </message>
    <message>
        <source>Zainstalowane biblioteki FFmpeg nie zapiszą filmu %1: %2.</source>
        <translation>The installed FFmpeg libraries cannot write a %1 video: %2.</translation>
    </message>
    <message>
        <source>brak formatu %1</source>
        <translation>no %1 format</translation>
    </message>
    <message>
        <source>brak kodera %1</source>
        <translation>no %1 encoder</translation>
    </message>
    <message>
        <source>format %1 nie przyjmuje kodeka %2</source>
        <translation>the %1 format does not take the %2 codec</translation>
    </message>
    <message>
        <source>koder %1 nie przyjmuje obrazów %2</source>
        <translation>the %1 encoder does not take %2 pictures</translation>
    </message>
    <message>
        <source>Nie zapisano filmu %1: %2.</source>
        <translation>Could not save the video %1: %2.</translation>
    </message>
    <message>
        <source>Film %1 zapisano do stuknięcia %2 z %3.</source>
        <translation>The video %1 was saved up to clink %2 of %3.</translation>
    </message>
    <message>
        <source>koder %1 nie przyjął ustawienia %2=%3: %4</source>
        <translation>the encoder %1 did not accept the setting %2=%3: %4</translation>
    </message>
    <message>
        <source>format %1 nie przyjął ustawienia %2</source>
        <translation>the format %1 did not accept the setting %2</translation>
    </message>
</context>
<context>
    <name>WindowStartup</name>
    <message>
        <source>%1 nieustawiona</source>
        <translation>%1 not set</translation>
    </message>
    <message>
        <source>nie udało się połączyć z ekranem (%1, %2)</source>
        <translation>could not connect to the display (%1, %2)</translation>
    </message>
    <message>
        <source>nie ustawiono zmiennej DISPLAY ani WAYLAND_DISPLAY, więc nie ma ekranu</source>
        <translation>neither DISPLAY nor WAYLAND_DISPLAY is set, so there is no display</translation>
    </message>
    <message>
        <source>%1: nie można otworzyć okna: %2.
Bez okna przebieg zapiszesz opcją --frames KATALOG (klatki BMP) lub --video PLIK (film), np.: %1 --guests 30 --video stukniecia.mp4
</source>
        <translation>%1: cannot open the window: %2.
Without a window, save the run with --frames DIR (BMP frames) or --video FILE (a video), e.g.: %1 --guests 30 --video stukniecia.mp4
</translation>
    </message>
</context>
<context>
    <name>stukniecia::PictureMenu</name>
    <message>
        <source>Zapisz obraz…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Zapisz film…</source>
        <translation>Save video…</translation>
    </message>
    <message>
        <source>Wstrzymaj</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Następne stuknięcie</source>
        <translation>Next clink</translation>
    </message>
    <message>
        <source>Kopiuj polecenie</source>
        <translation>Copy command</translation>
    </message>
    <message>
        <source>Wznów</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Do końca</source>
        <translation>To the end</translation>
    </message>
    <message>
        <source>Pełny ekran</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Wygładzaj obraz</source>
        <translation>Smooth the picture</translation>
    </message>
    <message>
        <source>O programie</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>stukniecia::SaveFileDialog</name>
    <message>
        <source>&amp;Zapisz</source>
        <translation>&amp;Save</translation>
    </message>
</context>
<context>
    <name>stukniecia::TForm1</name>
    <message>
        <source>Super hiper symulacja - ile potrzeba stuknięć kieliszków, aby każdy stuknął się z każdym</source>
        <translation>Super hyper simulation - how many clinks of glasses it takes for everyone to clink with everyone</translation>
    </message>
    <message>
        <source>Wybierz katalog docelowy dla zapisu plików graficznych z wyjścia programu.</source>
        <translation>Choose the folder to save the program&apos;s output picture files in.</translation>
    </message>
    <message>
        <source>Film MP4 (H.264)</source>
        <translation>MP4 video (H.264)</translation>
    </message>
    <message>
        <source>Film WebM (VP9)</source>
        <translation>WebM video (VP9)</translation>
    </message>
    <message>
        <source>Film MKV bez strat (FFV1)</source>
        <translation>Lossless MKV video (FFV1)</translation>
    </message>
    <message>
        <source>Animacja GIF</source>
        <translation>GIF animation</translation>
    </message>
    <message>
        <source>%1 lub %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>Ilość biesiadników:</source>
        <translation>Number of guests:</translation>
    </message>
    <message>
        <source>Szybkość:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Symuluj stuknięcia</source>
        <translation>Simulate clinks</translation>
    </message>
    <message>
        <source>Lokalizacja zapisu graficznych plików wyjściowych:</source>
        <translation>Where to save the output picture files:</translation>
    </message>
    <message>
        <source>Przeglądaj...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Zapisuj wyjście na dysk</source>
        <translation>Save output to disk</translation>
    </message>
    <message>
        <source>Zapisz obraz</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Obraz PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Obraz BMP (*.bmp)</source>
        <translation>BMP image (*.bmp)</translation>
    </message>
    <message>
        <source>Zapisz film</source>
        <translation>Save video</translation>
    </message>
    <message>
        <source>Nie zapisano filmu %1: film może być plikiem %2.</source>
        <translation>Could not save the video %1: a video can be a %2 file.</translation>
    </message>
    <message>
        <source>Nie ma obrazu symulacji: nie udało się go utworzyć przy uruchomieniu programu</source>
        <translation>There is no simulation picture: it could not be made when the program started</translation>
    </message>
    <message>
        <source>Obraz symulacji</source>
        <translation>Simulation picture</translation>
    </message>
    <message>
        <source>Obraz JPEG (*.jpg *.jpeg)</source>
        <translation>JPEG image (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>O programie</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Stukniecia %1

Ile stuknięć kieliszków potrzeba, aby każdy biesiadnik stuknął się z każdym?

Licencja: GPL-3.0-or-later (GNU General Public License, wersja 3 lub późniejsza).

Bez okna ten sam przebieg zapisuje film lub klatki, np. stukniecia --guests 30 --seed 7 --video stukniecia.mp4; „Kopiuj polecenie” daje polecenie tego przebiegu.</source>
        <translation>Stukniecia %1

How many clinks of glasses does it take for every guest to clink with every other guest?

Licence: GPL-3.0-or-later (GNU General Public License, version 3 or later).

Without the window the same run is saved as a video or as frames, e.g. stukniecia --guests 30 --seed 7 --video stukniecia.mp4; “Copy command” gives the command of this run.</translation>
    </message>
    <message>
        <source>%1 ms na stuknięcie</source>
        <translation>%1 ms a clink</translation>
    </message>
    <message>
        <source>Symulacja stoi: przesuń suwak w lewo, aby ruszyła</source>
        <translation>The simulation stands still: move the slider left to go on</translation>
    </message>
    <message>
        <source>Wstrzymano. %1: wznów, %2: następne stuknięcie, %3: do końca</source>
        <translation>Paused. %1: resume, %2: next clink, %3: to the end</translation>
    </message>
    <message>
        <source>Wstrzymano suwakiem „Szybkość”: przesuń go w lewo, aby wznowić. %1: następne stuknięcie</source>
        <translation>Paused by the “Speed” slider: move it left to resume. %1: next clink</translation>
    </message>
    <message>
        <source>Koniec symulacji. Ilość stuknięć=%1</source>
        <translation>End of the simulation. Number of clinks=%1</translation>
    </message>
    <message>
        <source>Stuknięcia: %1</source>
        <translation>Clinks: %1</translation>
    </message>
    <message>
        <source>Biesiadników przy stole: %1</source>
        <translation>Guests at the table: %1</translation>
    </message>
</context>
<context>
    <name>stukniecia::VideoProgressDialog</name>
    <message>
        <source>Zapisz film</source>
        <translation>Save video</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zapisywanie filmu %1
%2</source>
        <translation>Saving the video %1
%2</translation>
    </message>
    <message>
        <source>Szacowanie pozostałego czasu…</source>
        <translation>Estimating the time left…</translation>
    </message>
    <message>
        <source>Zostało około %1 s</source>
        <translation>About %1 s left</translation>
    </message>
    <message>
        <source>Zostało około %1 min %2 s</source>
        <translation>About %1 min %2 s left</translation>
    </message>
    <message>
        <source>Zostało około %1 godz. %2 min</source>
        <translation>About %1 h %2 min left</translation>
    </message>
    <message>
        <source>Zapisano film %1.</source>
        <translation>Saved the video %1.</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>stukniecia::VideoSaving</name>
    <message>
        <source>Zapisz film</source>
        <translation>Save video</translation>
    </message>
    <message>
        <source>Film %1 jest jeszcze zapisywany.</source>
        <translation>The video %1 is still being saved.</translation>
    </message>
    <message>
        <source>Okno zamknie się, gdy film będzie gotowy. Przerwany film nie zostanie zapisany.</source>
        <translation>The window closes once the video is ready. A video stopped is not saved.</translation>
    </message>
    <message>
        <source>Poczekaj na film</source>
        <translation>Wait for the video</translation>
    </message>
    <message>
        <source>Przerwij i zamknij</source>
        <translation>Stop and close</translation>
    </message>
    <message>
        <source>Nie zapisano filmu %1: program eksportu %2 zakończył się bez filmu (%3).</source>
        <translation>Could not save the video %1: the export program %2 ended without a video (%3).</translation>
    </message>
    <message>
        <source>przerwany</source>
        <translation>killed</translation>
    </message>
    <message>
        <source>kod wyjścia %1</source>
        <translation>exit status %1</translation>
    </message>
    <message>
        <source>Nie zapisano filmu %1: nie uruchomiono programu eksportu %2: %3.</source>
        <translation>Could not save the video %1: could not start the export program %2: %3.</translation>
    </message>
</context>
</TS>
