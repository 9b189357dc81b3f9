/*
 * Holds the built-in message texts and picks the one to show in the player's language. The
 * constexpr arrays are turned into language-to-message tables by TableOf, UpdateTableOf or, for
 * the device message, a lambda that also fills in the website. Each table is a function-local
 * static, built on its first use and kept from then on. A Get method hands its table to Pick,
 * which asks ChooseLanguage for a code and falls back to the "en" entry when the table lacks that
 * code. Only the update message has to choose between several tables.
 */
#include "client/online/services/host/settings/GameSystemStatusMessage.h"

#include <fmt/format.h>

#include <optional>
#include <span>

#include "base/Text.h"
#include "client/config/OSConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/utils/storage/LoginHelper.h"
#include "platform/PlatformDescription.h"

namespace tl {
namespace {

// Last resort in two places: ChooseLanguage returns it when the system reports no language, and
// Pick looks it up when the chosen code has no entry. Each array of texts must therefore keep a
// row for it.
constexpr const char* DEFAULT_LANGUAGE = "en";

// One row of a message array. The pointers refer to string literals, which live as long as the
// program, so a row can be constexpr; the GameSystemStatusMessage built from it copies the texts
// into its own strings.
struct MessageText {
    // Becomes the key of the table, so it must be spelled like the values of
    // COUNTRIES_TO_LANGUAGES: lower-case, and "da" or "nb" rather than the country codes "dk" or
    // "no".
    const char* language;
    const char* title;
    const char* message;
    const char* label;
};

// Row order has no effect, since TableOf keys the rows by language. A language added here is
// reached through the system language alone until COUNTRIES_TO_LANGUAGES also maps a country to
// it.
constexpr MessageText NO_INTERNET[] = {
    {"en", "CONNECTION PROBLEM", "Connection error. Please check your internet connection and try again.", "OK"},
    {"de", "VERBINDUNGSPROBLEM", "Verbindungsfehler. Bitte prüfe deine Internetverbindung und versuche es erneut.",
     "OK"},
    {"da", "FORBINDELSESPROBLEM", "Forbindelsesfejl. Tjek din internetforbindelse, og prøv igen.", "OK"},
    {"fr", "PROBLÈME DE CONNEXION", "Erreur de connexion. Vérifie ta connexion Internet et réessaie.", "OK"},
    {"nl", "VERBINDINGSPROBLEEM", "Verbindingsfout. Controleer je internetverbinding en probeer het opnieuw.", "OK"},
    {"pl", "PROBLEM Z POŁĄCZENIEM", "Błąd połączenia. Sprawdź połączenie z internetem i spróbuj ponownie.", "OK"},
    {"sv", "ANSLUTNINGSPROBLEM", "Anslutningsfel. Kontrollera din internetanslutning och försök igen.", "OK"},
    {"nb", "TILKOBLINGSPROBLEM", "Tilkoblingsfeil. Sjekk internettforbindelsen din og prøv igjen.", "OK"},
    {"fi", "YHTEYSONGELMA", "Yhteysvirhe. Tarkista internetyhteytesi ja yritä uudelleen.", "OK"},
    {"tr", "BAĞLANTI SORUNU", "Bağlantı hatası. Lütfen internet bağlantını kontrol et ve tekrar dene.", "OK"},
    {"es", "PROBLEMA DE CONEXIÓN", "Error de conexión. Comprueba tu conexión a Internet e inténtalo de nuevo.", "OK"},
};

// Adjacent literals are joined without a separator, so a piece that breaks between words ends in a
// space; dropping it would run two words together on screen.
constexpr MessageText LOW_STORAGE[] = {
    {"en", "Low storage space",
     "You have low storage space on your device. The game will work, but it might be slow at times. Clear up some "
     "space to make your experience better.",
     "OK"},
    {"de", "Wenig Speicherplatz",
     "Auf deinem Gerät ist nur wenig Speicherplatz frei. Das Spiel funktioniert, kann aber manchmal langsam sein. "
     "Schaffe etwas Platz, damit es besser läuft.",
     "OK"},
    {"da", "Lidt lagerplads",
     "Der er kun lidt lagerplads på din enhed. Spillet virker, men kan til tider være langsomt. Ryd lidt plads for "
     "en bedre oplevelse.",
     "OK"},
    {"fr", "Espace de stockage faible",
     "Il reste peu d'espace sur ton appareil. Le jeu fonctionnera, mais il pourra parfois être lent. Libère de la "
     "place pour mieux en profiter.",
     "OK"},
    {"nl", "Weinig opslagruimte",
     "Er is weinig opslagruimte op je apparaat. Het spel werkt, maar kan soms traag zijn. Maak wat ruimte vrij voor "
     "een betere ervaring.",
     "OK"},
    {"pl", "Mało miejsca",
     "Na urządzeniu jest mało wolnego miejsca. Gra będzie działać, ale czasem może zwalniać. Zwolnij trochę "
     "miejsca, aby grało się lepiej.",
     "OK"},
    {"sv", "Lite lagringsutrymme",
     "Det finns lite lagringsutrymme på din enhet. Spelet fungerar, men kan ibland vara långsamt. Frigör lite "
     "utrymme för en bättre upplevelse.",
     "OK"},
    {"nb", "Lite lagringsplass",
     "Det er lite lagringsplass på enheten din. Spillet virker, men kan være tregt iblant. Frigjør litt plass for en "
     "bedre opplevelse.",
     "OK"},
    {"fi", "Tallennustila vähissä",
     "Laitteessasi on vähän tallennustilaa. Peli toimii, mutta voi välillä olla hidas. Vapauta tilaa, niin pelaaminen "
     "sujuu paremmin.",
     "OK"},
    {"tr", "Depolama alanı az",
     "Cihazında az depolama alanı kaldı. Oyun çalışır ama zaman zaman yavaşlayabilir. Daha iyi bir deneyim için biraz "
     "yer aç.",
     "OK"},
    {"es", "Poco espacio de almacenamiento",
     "Te queda poco espacio en el dispositivo. El juego funcionará, pero a veces puede ir lento. Libera espacio para "
     "disfrutarlo mejor.",
     "OK"},
};

// The update texts of the three variants share titles and, per language, the main message.
struct UpdateText {
    const char* language;
    const char* title;
    const char* message;
    // Takes the place of message in the AndroidToNewApp variant and sends the player to Google
    // Play for the new version.
    const char* androidMessage;
    // Label of the Mobile variant alone; the other two variants use downloadLabel.
    const char* updateLabel;
    const char* downloadLabel;
};

// One row feeds three tables. A changed title shows in all of them, a changed updateLabel in one,
// and a changed message or downloadLabel in two.
constexpr UpdateText UPDATE[] = {
    {"en", "There's an update!",
     "This version of Vomara is out of date. Get the latest version and see all the cool new stuff we did!",
     "This version of Vomara is out of date. Get the new version from Google Play to play again and see all the new "
     "cool stuff we did!",
     "Update now!", "Download Now!"},
    {"de", "Es gibt ein Update!",
     "Diese Version von Vomara ist veraltet. Hol dir die neueste Version und entdecke all die coolen neuen Sachen!",
     "Diese Version von Vomara ist veraltet. Hol dir die neue Version bei Google Play, um weiterzuspielen und all "
     "die coolen neuen Sachen zu entdecken!",
     "Jetzt aktualisieren!", "Jetzt herunterladen!"},
    {"da", "Der er en opdatering!",
     "Denne version af Vomara er forældet. Hent den nyeste version, og se alle de seje nye ting, vi har lavet!",
     "Denne version af Vomara er forældet. Hent den nye version fra Google Play for at spille igen og se alle de "
     "seje nye ting!",
     "Opdater nu!", "Hent nu!"},
    {"fr", "Une mise à jour est là !",
     "Cette version de Vomara n'est plus à jour. Installe la dernière version et découvre toutes nos super "
     "nouveautés !",
     "Cette version de Vomara n'est plus à jour. Installe la nouvelle version depuis Google Play pour rejouer et "
     "découvrir toutes nos super nouveautés !",
     "Mettre à jour !", "Télécharger !"},
    {"nl", "Er is een update!",
     "Deze versie van Vomara is verouderd. Haal de nieuwste versie en bekijk alle coole nieuwe dingen!",
     "Deze versie van Vomara is verouderd. Haal de nieuwe versie in Google Play om weer te spelen en alle coole "
     "nieuwe dingen te zien!",
     "Nu bijwerken!", "Nu downloaden!"},
    {"pl", "Jest aktualizacja!",
     "Ta wersja Vomara jest nieaktualna. Pobierz najnowszą wersję i zobacz wszystkie fajne nowości!",
     "Ta wersja Vomara jest nieaktualna. Pobierz nową wersję z Google Play, aby znów grać i zobaczyć wszystkie "
     "fajne nowości!",
     "Aktualizuj teraz!", "Pobierz teraz!"},
    {"sv", "Det finns en uppdatering!",
     "Den här versionen av Vomara är inaktuell. Hämta den senaste versionen och se allt coolt nytt vi har gjort!",
     "Den här versionen av Vomara är inaktuell. Hämta den nya versionen från Google Play för att spela igen och se "
     "allt coolt nytt!",
     "Uppdatera nu!", "Ladda ner nu!"},
    {"nb", "Det finnes en oppdatering!",
     "Denne versjonen av Vomara er utdatert. Hent den nyeste versjonen og se alt det kule nye vi har laget!",
     "Denne versjonen av Vomara er utdatert. Hent den nye versjonen fra Google Play for å spille igjen og se alt det "
     "kule nye!",
     "Oppdater nå!", "Last ned nå!"},
    {"fi", "Päivitys on saatavilla!",
     "Tämä Vomaran versio on vanhentunut. Hae uusin versio ja katso kaikki siistit uutuudet!",
     "Tämä Vomaran versio on vanhentunut. Hae uusi versio Google Playstä, niin voit pelata taas ja nähdä kaikki "
     "siistit uutuudet!",
     "Päivitä nyt!", "Lataa nyt!"},
    {"tr", "Bir güncelleme var!",
     "Vomara'nın bu sürümü eski. En yeni sürümü al ve yaptığımız tüm havalı yenilikleri gör!",
     "Vomara'nın bu sürümü eski. Tekrar oynamak ve tüm havalı yenilikleri görmek için yeni sürümü Google Play'den "
     "al!",
     "Şimdi güncelle!", "Şimdi indir!"},
    {"es", "¡Hay una actualización!",
     "Esta versión de Vomara está desactualizada. ¡Consigue la última versión y descubre todas las novedades!",
     "Esta versión de Vomara está desactualizada. ¡Consigue la nueva versión en Google Play para volver a jugar y "
     "descubrir todas las novedades!",
     "¡Actualizar ahora!", "¡Descargar ahora!"},
};

constexpr MessageText MAINTENANCE[] = {
    {"en", "Time for a break!", "Vomara is under maintenance, we will be back shortly", "OK"},
    {"de", "Zeit für eine Pause!", "Vomara wird gerade gewartet, wir sind gleich zurück", "OK"},
    {"da", "Tid til en pause!", "Vomara er under vedligeholdelse, vi er snart tilbage", "OK"},
    {"fr", "C'est l'heure de la pause !", "Vomara est en maintenance, nous revenons très vite", "OK"},
    {"nl", "Tijd voor een pauze!", "Vomara is in onderhoud, we zijn zo terug", "OK"},
    {"pl", "Czas na przerwę!", "Vomara jest w trakcie konserwacji, wkrótce wracamy", "OK"},
    {"sv", "Dags för en paus!", "Vomara har underhåll, vi är snart tillbaka", "OK"},
    {"nb", "Tid for en pause!", "Vomara har vedlikehold, vi er snart tilbake", "OK"},
    {"fi", "Tauon paikka!", "Vomaraa huolletaan, palaamme pian", "OK"},
    {"tr", "Mola zamanı!", "Vomara bakımda, birazdan döneceğiz", "OK"},
    {"es", "¡Hora de un descanso!", "Vomara está en mantenimiento, volvemos enseguida", "OK"},
};

// The line breaks and the step numbers are typed into the text itself, so adding or removing a
// step means renumbering the rest by hand in each language.
constexpr MessageText HARDWARE_ACCELERATION[] = {
    {"en", "The game can't run properly",
     "You need to enable hardware acceleration to play the game:\n 1. Right click the window.\n 2. Click "
     "Settings.\n 3. Click Enable hardware acceleration",
     "OK"},
    {"de", "Das Spiel läuft nicht richtig",
     "Aktiviere die Hardwarebeschleunigung, um das Spiel zu spielen:\n 1. Klicke mit der rechten Maustaste ins "
     "Fenster.\n 2. Klicke auf Einstellungen.\n 3. Klicke auf Hardwarebeschleunigung aktivieren",
     "OK"},
    {"da", "Spillet kan ikke køre ordentligt",
     "Du skal slå hardwareacceleration til for at spille:\n 1. Højreklik i vinduet.\n 2. Klik på Indstillinger.\n "
     "3. Klik på Aktivér hardwareacceleration",
     "OK"},
    {"fr", "Le jeu ne peut pas fonctionner correctement",
     "Active l'accélération matérielle pour jouer :\n 1. Fais un clic droit dans la fenêtre.\n 2. Clique sur "
     "Paramètres.\n 3. Clique sur Activer l'accélération matérielle",
     "OK"},
    {"nl", "Het spel werkt niet goed",
     "Zet hardwareversnelling aan om het spel te spelen:\n 1. Klik met rechts in het venster.\n 2. Klik op "
     "Instellingen.\n 3. Klik op Hardwareversnelling inschakelen",
     "OK"},
    {"pl", "Gra nie działa prawidłowo",
     "Aby grać, włącz przyspieszanie sprzętowe:\n 1. Kliknij prawym przyciskiem w oknie.\n 2. Kliknij Ustawienia.\n "
     "3. Kliknij Włącz przyspieszanie sprzętowe",
     "OK"},
    {"sv", "Spelet kan inte köras ordentligt",
     "Du måste aktivera maskinvaruacceleration för att spela:\n 1. Högerklicka i fönstret.\n 2. Klicka på "
     "Inställningar.\n 3. Klicka på Aktivera maskinvaruacceleration",
     "OK"},
    {"nb", "Spillet kan ikke kjøre skikkelig",
     "Du må slå på maskinvareakselerasjon for å spille:\n 1. Høyreklikk i vinduet.\n 2. Klikk på Innstillinger.\n "
     "3. Klikk på Aktiver maskinvareakselerasjon",
     "OK"},
    {"fi", "Peli ei toimi kunnolla",
     "Ota laitteistokiihdytys käyttöön pelataksesi:\n 1. Napsauta ikkunaa hiiren oikealla painikkeella.\n 2. "
     "Valitse Asetukset.\n 3. Valitse Ota laitteistokiihdytys käyttöön",
     "OK"},
    {"tr", "Oyun düzgün çalışamıyor",
     "Oynamak için donanım hızlandırmayı açman gerekiyor:\n 1. Pencereye sağ tıkla.\n 2. Ayarlar'a tıkla.\n 3. "
     "Donanım hızlandırmayı etkinleştir'e tıkla",
     "OK"},
    {"es", "El juego no funciona bien",
     "Activa la aceleración por hardware para jugar:\n 1. Haz clic derecho en la ventana.\n 2. Haz clic en "
     "Configuración.\n 3. Haz clic en Activar aceleración por hardware",
     "OK"},
};

// "{}" stands for the website's address.
constexpr MessageText NON_COMPATIBLE[] = {
    {"en", "The game can't run on this device",
     "It looks like this device does not support the features Vomara needs in order to run. You can play online at "
     "{} instead!",
     "OK"},
    {"de", "Das Spiel läuft nicht auf diesem Gerät",
     "Dieses Gerät unterstützt leider nicht alles, was Vomara braucht. Du kannst stattdessen online auf {} spielen!",
     "OK"},
    {"da", "Spillet kan ikke køre på denne enhed",
     "Denne enhed understøtter ikke det, Vomara har brug for. Du kan spille online på {} i stedet!", "OK"},
    {"fr", "Le jeu ne peut pas fonctionner sur cet appareil",
     "Cet appareil ne prend pas en charge tout ce dont Vomara a besoin. Tu peux jouer en ligne sur {} à la place !",
     "OK"},
    {"nl", "Het spel werkt niet op dit apparaat",
     "Dit apparaat ondersteunt niet alles wat Vomara nodig heeft. Je kunt in plaats daarvan online spelen op {}!",
     "OK"},
    {"pl", "Gra nie działa na tym urządzeniu",
     "To urządzenie nie obsługuje funkcji, których potrzebuje Vomara. Zamiast tego możesz zagrać online na {}!", "OK"},
    {"sv", "Spelet kan inte köras på den här enheten",
     "Den här enheten stöder inte det som Vomara behöver. Du kan spela online på {} i stället!", "OK"},
    {"nb", "Spillet kan ikke kjøre på denne enheten",
     "Denne enheten støtter ikke det Vomara trenger. Du kan spille på nett på {} i stedet!", "OK"},
    {"fi", "Peli ei toimi tällä laitteella",
     "Tämä laite ei tue kaikkea, mitä Vomara tarvitsee. Voit pelata sen sijaan verkossa osoitteessa {}!", "OK"},
    {"tr", "Oyun bu cihazda çalışamıyor",
     "Bu cihaz Vomara'nın ihtiyaç duyduğu özellikleri desteklemiyor. Bunun yerine {} adresinde çevrimiçi "
     "oynayabilirsin!",
     "OK"},
    {"es", "El juego no funciona en este dispositivo",
     "Este dispositivo no admite lo que Vomara necesita para funcionar. ¡Puedes jugar en línea en {}!", "OK"},
};

// Copies the rows into a map keyed by language code; the span lets one function take arrays of any
// length. The texts go in as they stand, without formatting, so a "{}" in a row would be shown
// literally. That is why NON_COMPATIBLE does not come through here.
GameSystemStatusMessage::MessagesPerLanguage TableOf(std::span<const MessageText> texts) {
    GameSystemStatusMessage::MessagesPerLanguage table;
    for (const MessageText& text : texts) {
        // A second row with the same language would silently replace the first, because operator[]
        // finds the existing entry and the assignment overwrites it.
        table[text.language] = New<GameSystemStatusMessage>(text.title, text.message, text.label);
    }
    return table;
}

// Selects the message and label in UpdateTableOf: Mobile pairs message with updateLabel,
// Downloadable pairs message with downloadLabel, and AndroidToNewApp pairs androidMessage with
// downloadLabel.
enum class UpdateVariant { Mobile, Downloadable, AndroidToNewApp };

// The variant holds for the whole table, so both choices in the loop come out the same for each
// row. For "en", AndroidToNewApp gives the Google Play text with "Download Now!", while Mobile
// gives the general text with "Update now!".
GameSystemStatusMessage::MessagesPerLanguage UpdateTableOf(UpdateVariant variant) {
    GameSystemStatusMessage::MessagesPerLanguage table;
    for (const UpdateText& text : UPDATE) {
        const char* message = variant == UpdateVariant::AndroidToNewApp ? text.androidMessage : text.message;
        // Tested against Mobile rather than AndroidToNewApp, so a variant added later gets the
        // download label unless this condition is extended.
        const char* label = variant == UpdateVariant::Mobile ? text.updateLabel : text.downloadLabel;
        table[text.language] = New<GameSystemStatusMessage>(text.title, message, label);
    }
    return table;
}

// The lookup is exact and case-sensitive: "dk" gives "da", but "DK" gives nothing. An empty result
// is no error; it tells ChooseLanguage to go on to its next source.
std::optional<std::string> LanguageOfCountry(const std::string& country) {
    const auto& table = GameSystemStatusMessage::COUNTRIES_TO_LANGUAGES();
    auto found = table.find(country);
    if (found == table.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace

// The strings are taken by value and moved into the fields, so both the literals of the arrays and
// the formatted text of the device message end up owned by the object.
GameSystemStatusMessage::GameSystemStatusMessage(std::string title, std::string message, std::string label)
    : pTitle(std::move(title)), pMessage(std::move(message)), pLabel(std::move(label)) {}

// Keys are lower-case country codes and values are language codes, and the two can differ: "us"
// gives "en", "se" gives "sv", "no" gives "nb". Each value needs a row in each message array;
// without one, Pick would show English for that country. A country that is not listed, such as
// "gb", simply leaves the choice to the next source in ChooseLanguage.
const std::unordered_map<std::string, std::string>& GameSystemStatusMessage::COUNTRIES_TO_LANGUAGES() {
    static const std::unordered_map<std::string, std::string> table = {
        {"us", "en"}, {"de", "de"}, {"dk", "da"}, {"fr", "fr"}, {"nl", "nl"}, {"pl", "pl"},
        {"se", "sv"}, {"no", "nb"}, {"fi", "fi"}, {"tr", "tr"}, {"es", "es"},
    };
    return table;
}

const GameSystemStatusMessage::MessagesPerLanguage&
GameSystemStatusMessage::NO_INTERNET_CONNECTION_MESSAGES_PER_LANGUAGE() {
    // Initialised on the first call, and the language guarantees that this happens once even when
    // several threads arrive together. The returned reference stays valid until static objects are
    // destroyed at exit.
    static const MessagesPerLanguage table = TableOf(NO_INTERNET);
    return table;
}

// Building on demand means that a kind of message that is never asked for allocates nothing, and
// that the order of static initialisation between source files does not matter.
const GameSystemStatusMessage::MessagesPerLanguage& GameSystemStatusMessage::LOW_STORAGE_SPACE_MESSAGES_PER_LANGUAGE() {
    static const MessagesPerLanguage table = TableOf(LOW_STORAGE);
    return table;
}

// Used by GetUpdateGameMessage on mobile platforms, unless the Android move to a new app applies.
const GameSystemStatusMessage::MessagesPerLanguage& GameSystemStatusMessage::UPDATE_MESSAGES_PER_LANGUAGE() {
    static const MessagesPerLanguage table = UpdateTableOf(UpdateVariant::Mobile);
    return table;
}

// The last choice of GetUpdateGameMessage, taken when neither the new-app case nor the mobile case
// holds. It differs from the mobile table in the label alone.
const GameSystemStatusMessage::MessagesPerLanguage&
GameSystemStatusMessage::UPDATE_MESSAGES_PER_LANGUAGE_DOWNLOADABLE_NEW() {
    static const MessagesPerLanguage table = UpdateTableOf(UpdateVariant::Downloadable);
    return table;
}

// Shares its titles and labels with the downloadable table; the message is what differs.
const GameSystemStatusMessage::MessagesPerLanguage& GameSystemStatusMessage::UPDATE_ANDROID_TO_NEW_APP() {
    static const MessagesPerLanguage table = UpdateTableOf(UpdateVariant::AndroidToNewApp);
    return table;
}

const GameSystemStatusMessage::MessagesPerLanguage& GameSystemStatusMessage::UNDER_MAINTENANCE_MESSAGES_PER_LANGUAGE() {
    static const MessagesPerLanguage table = TableOf(MAINTENANCE);
    return table;
}

const GameSystemStatusMessage::MessagesPerLanguage&
GameSystemStatusMessage::HARDWARE_ACCELERATION_WARNING_PER_LANGUAGE() {
    static const MessagesPerLanguage table = TableOf(HARDWARE_ACCELERATION);
    return table;
}

// Built apart from TableOf because WEBSITE has to be put into each message. The formatting happens
// once, while the table is built, and the finished text is what is stored.
const GameSystemStatusMessage::MessagesPerLanguage& GameSystemStatusMessage::NON_COMPATIBLE_DEVICE_PER_LANGUAGE() {
    // The lambda is called on the spot, which keeps the loop inside the one-time initialisation of
    // the static, so no caller can see a half-filled table.
    static const MessagesPerLanguage table = [] {
        MessagesPerLanguage built;
        for (const MessageText& text : NON_COMPATIBLE) {
            // fmt::runtime is needed because text.message is read from a loop variable and is not
            // a constant that fmt could check while compiling. The check moves to run time: a
            // malformed placeholder, or a second "{}" with no argument for it, throws
            // fmt::format_error when the table is built. A literal brace in a translation has to
            // be doubled.
            built[text.language] =
                New<GameSystemStatusMessage>(text.title, fmt::format(fmt::runtime(text.message), WEBSITE), text.label);
        }
        return built;
    }();
    return table;
}

// Tries the sources in order and stops at the first one that gives a language. With browser
// country "GB" and login site "se", "gb" has no entry, so the site decides and the result is "sv",
// whatever the system language is.
std::string GameSystemStatusMessage::ChooseLanguage() {
    if (std::optional<std::string> country = OSConfig::GetBrowserCountry()) {
        // Lower-cased to match the keys of the table: "DE" is looked up as "de".
        if (std::optional<std::string> language = LanguageOfCountry(Text::ToLower(*country))) {
            return *language;
        }
    }
    // Not an else branch: the remembered site is also consulted when there is a browser country
    // but the table does not list it.
    if (LoginHelper::pSite) {
        if (std::optional<std::string> language = LanguageOfCountry(*LoginHelper::pSite)) {
            return *language;
        }
    }
    // This source already names a language, so it bypasses COUNTRIES_TO_LANGUAGES. It may
    // therefore name one that no message table holds, such as "it", which Pick has to handle.
    std::string system = Text::ToLower(PlatformDescription::Current().language);
    return system.empty() ? DEFAULT_LANGUAGE : system;
}

// The table must hold "en", because at() throws std::out_of_range for a missing key. The result
// refers to the table's own entry and is not built anew, so writing to its fields would change
// what later callers see.
Ref<GameSystemStatusMessage> GameSystemStatusMessage::Pick(const MessagesPerLanguage& table) {
    // A listed country always leads to an entry here, since each language in
    // COUNTRIES_TO_LANGUAGES has a row in each array. Only the system language can miss: "it" is
    // not found, and the player gets the "en" message.
    auto found = table.find(ChooseLanguage());
    return found != table.end() ? found->second : table.at(DEFAULT_LANGUAGE);
}

// The first call builds the entries of all languages, not just the chosen one, so a later change
// of language needs no rebuilding.
Ref<GameSystemStatusMessage> GameSystemStatusMessage::GetNoInternetMessage() {
    return Pick(NO_INTERNET_CONNECTION_MESSAGES_PER_LANGUAGE());
}

Ref<GameSystemStatusMessage> GameSystemStatusMessage::GetLowStorageSpaceMessage() {
    return Pick(LOW_STORAGE_SPACE_MESSAGES_PER_LANGUAGE());
}

Ref<GameSystemStatusMessage> GameSystemStatusMessage::GetUnderMaintenanceMessage() {
    return Pick(UNDER_MAINTENANCE_MESSAGES_PER_LANGUAGE());
}

// The tests run from the most specific case to the most general, and the first that holds picks
// the table.
Ref<GameSystemStatusMessage> GameSystemStatusMessage::GetUpdateGameMessage() {
    // Read before the platform is looked at, so CatalogsModel::pGameParameters must be set before
    // this method is called on any platform.
    bool toNewApp = CatalogsModel::pGameParameters->pDownloadNewAndroidVersion;
    // Comes before the IsMobile test so that the flag decides on Android even where IsMobile holds
    // as well. On other platforms the flag changes nothing: with it set on iOS, this condition
    // fails and the next test decides.
    if (toNewApp && OSConfig::IsAndroid()) {
        return Pick(UPDATE_ANDROID_TO_NEW_APP());
    }
    if (OSConfig::IsMobile()) {
        return Pick(UPDATE_MESSAGES_PER_LANGUAGE());
    }
    return Pick(UPDATE_MESSAGES_PER_LANGUAGE_DOWNLOADABLE_NEW());
}

// Supplies the text only; whether acceleration is really off is not checked here, so that decision
// belongs to the caller.
Ref<GameSystemStatusMessage> GameSystemStatusMessage::GetHardwareAccelerationWarning() {
    return Pick(HARDWARE_ACCELERATION_WARNING_PER_LANGUAGE());
}

// The website is already part of pMessage, so a caller can show the text without formatting it
// again.
Ref<GameSystemStatusMessage> GameSystemStatusMessage::GetNonCompatibleDeviceMessage() {
    return Pick(NON_COMPATIBLE_DEVICE_PER_LANGUAGE());
}

}  // namespace tl
