// Number and date formats, names and small text rules of the section report.
#include <cctype>
#include <cmath>

#include "common/stato_percorsi.h"
#include "modules/sections/report/relazione_interno.h"
#include "platform/draw/surface.h"
#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor::relazione_sezione {

std::string NomeFileRelazione(const std::string& NomeFile) {
    const auto punto = NomeFile.find('.');
    if (punto == std::string::npos) return NomeFile + ".rtf";
    return NomeFile.substr(0, punto + 1) + "rtf";
}

std::string NomeFileRelazione(const std::string& NomeFile, const std::string& NomeFileBase) {
    return NomeFile == kSenzaNome ? NomeFileBase + ".rtf" : NomeFileRelazione(NomeFile);
}

namespace {
bool intero(double v) { return std::fabs(v - std::round(v)) <= 1e-9 * std::max(1.0, std::fabs(v)); }
}  // namespace

std::string Intero(double v) {
    return intero(v) ? rt::format_number(std::round(v), "0") : rt::format_number(v, "0.0");
}
std::string Millimetri(double cm) { return Intero(cm * 10); }
// Fifteen significant digits give the typed text back and drop the noise of a unit change.
std::string Digitato(double v) { return rt::number_text(v); }

std::string DataRelazione(int giorno, int mese, int anno, bool abbreviata) {
    static constexpr const char* kMesi[12] = {"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                                              "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};
    std::string m = kMesi[(mese + 11) % 12];
    if (abbreviata) m = m.substr(0, 3);
    const std::string g = (giorno < 10 ? "0" : "") + std::to_string(giorno);
    return g + " " + m + " " + std::to_string(anno);
}

double LarghezzaTesto(const std::string& s) {
    static platform::Surface superficie(10, 10);
    static const bool pronta = [] {
        superficie.set_scale_mode(platform::ScaleMode::Pixels);
        superficie.set_font_name("Verdana");
        superficie.set_font_size(10);
        return true;
    }();
    (void)pronta;
    return superficie.text_width(s);
}

std::string CompattaClasseAcciaio(const std::string& classe, std::string* testa) {
    const auto par = classe.find('(');
    std::string t = classe, c = classe;
    if (par != std::string::npos && par >= 2) {
        const auto blank = classe.find(' ', 2);
        t = classe.substr(0, blank == std::string::npos ? classe.size() : blank);
        c = t + (par >= 1 ? classe.substr(par - 1) : classe.substr(par));
    }
    if (testa) *testa = trim(t);
    return trim(c);
}

std::string Maiuscola(const std::string& testo) {
    std::string t = testo;
    if (!t.empty()) t[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
    return t;
}

std::string TipoSezioneSL(const std::string& tipo) {
    if (tipo.size() >= 12 && (tipo.compare(10, 2, "HW") == 0 || tipo.compare(10, 2, "HU") == 0))
        return tipo.substr(0, 10) + tipo.substr(11);
    return Maiuscola(tipo);
}

std::string TipoSezioneLegno(const std::string& tipo) {
    if (tipo.size() >= 12 && (tipo.compare(10, 2, "HW") == 0 || tipo.compare(10, 2, "HU") == 0))
        return tipo.substr(0, 10) + tipo.substr(11);
    if (tipo.size() >= 3 && (tipo[0] == 'a' || tipo[0] == 'A') && tipo[1] == ' ' &&
        (tipo[2] == 'T' || tipo[2] == 'L' || tipo[2] == 'C')) {
        std::string t = tipo.substr(0, 2);
        for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return t + "\"" + tipo[2] + "\"" + tipo.substr(3);
    }
    if (tipo == "a doppio T") return "a doppio \"T\"";
    return Maiuscola(tipo);
}

void ValutaCoefNonLineare(double h, double& r) {
    if (h < 4) r = 1;
    else if (h <= 8) r = 1.2 + (8 - h) * 0.4 / 4;
    else if (h <= 15) r = 1 + (15 - h) * 0.2 / 7;
    else if (h <= 20) r = 0.93 + (20 - h) * 0.07 / 5;
    else if (h <= 26) r = 0.85 + (26 - h) * 0.08 / 6;
    else if (h <= 30) r = 0.8 + (30 - h) * 0.05 / 4;
    else r = 0.8;
}

DimensioniImmagine DimensioniImmagineRelazione(double XMin, double XMax, double YMin, double YMax, double s) {
    DimensioniImmagine d;
    if (!(s > 0)) return d;
    d.Larghezza = static_cast<int>(std::lround(2 * kMargineImgX + (XMax - XMin) / s));
    d.Altezza = static_cast<int>(std::lround(2 * kMargineImgY + (YMax - YMin) / s));
    return d;
}

}  // namespace dunor::relazione_sezione
