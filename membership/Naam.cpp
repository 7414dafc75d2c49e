/*
 * Checks and stores the names of variables and labels. VraagNaamVoorOpslag puts a typed name
 * through a fixed order: an empty answer ends quietly, the text is cut to MaxNaamLengte, each byte
 * is checked by KanOpgeslagen, and only then does the caller's bezet test run. The first failure
 * becomes the Resultaat in uit. ZetNaam writes a name into a zero-filled, fixed-size TNaam.
 */
#include "membership/Naam.h"

#include <algorithm>
#include <cstring>

namespace {

const char* const OngeldigeNaam = "Een naam mag geen komma, spatie of bijzonder teken bevatten";

// Refuses the comma because, when the file is read back, a saved name runs up to the next comma.
bool KanOpgeslagen(unsigned char c) {
    if (c == ',') return false;
    if (c <= 0x20 || c == 0x7F) return false;  // control characters and the space
    // 0xA0 is the no-break space; the other five are undefined in Windows-1252 and come back
    // from the Qt side as C1 control characters.
    switch (c) {
        case 0x81:
        case 0x8D:
        case 0x8F:
        case 0x90:
        case 0x9D:
        case 0xA0:
            return false;
        default:
            return true;
    }
}

}  // namespace

std::string KnipNaam(std::string_view tekst) {
    return std::string(tekst.substr(0, static_cast<std::size_t>(MaxNaamLengte)));
}

std::optional<std::string> NaamFout(std::string_view naam) {
    for (char c : naam)
        if (!KanOpgeslagen(static_cast<unsigned char>(c))) return std::string(OngeldigeNaam);
    return std::nullopt;
}

bool NaamGelijk(const TNaam& opgeslagen, std::string_view naam) {
    return NaamTekst(opgeslagen) == naam;
}

void ZetNaam(TNaam& doel, std::string_view naam) {
    std::memset(doel, 0, sizeof(TNaam));
    std::memcpy(doel, naam.data(), std::min(naam.size(), static_cast<std::size_t>(MaxNaamLengte)));
}

std::optional<std::string> VraagNaamVoorOpslag(TDialogen& dialogen, const std::string& titel,
                                               const std::string& prompt,
                                               const std::function<bool(std::string_view)>& bezet,
                                               const char* bezetTekst, Resultaat& uit) {
    const std::string tekst = dialogen.VraagNaam(titel, prompt);
    if (tekst.empty()) {
        uit = Resultaat::Niets();
        return std::nullopt;
    }
    // The cut comes before the checks, so a bad character past MaxNaamLengte is dropped rather
    // than refused, and bezet compares the cut name.
    std::string naam = KnipNaam(tekst);
    if (auto fout = NaamFout(naam)) {
        uit = Resultaat::Geweigerd(*fout);
        return std::nullopt;
    }
    if (bezet(naam)) {
        uit = Resultaat::Geweigerd(bezetTekst);
        return std::nullopt;
    }
    return naam;
}
