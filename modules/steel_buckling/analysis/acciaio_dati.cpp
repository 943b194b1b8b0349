#include "modules/steel_buckling/analysis/acciaio_dati.h"

#include <algorithm>
#include <cmath>

#include "common/util/numero_casella.h"
#include "common/util/numeri_input.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

constexpr Composizione kComposizioni[kNumComposizioni] = {
    {1, 'L', 'L'}, {1, 'T', 'T'}, {1, 'U', 'U'}, {1, 'I', 'H'}, {2, 'L', 'L'}, {2, 'U', 'U'}, {2, 'T', 'T'},
    {4, 'L', 'L'}, {2, 'L', 'L'}, {4, 'L', 'L'}, {4, 'L', 'L'}, {4, 'L', 'L'}, {2, 'U', 'U'}, {2, 'U', 'U'},
    {2, 'L', 'L'}, {2, 'I', 'H'}, {3, 'I', 'H'}, {3, 'I', 'H'}, {4, 'U', 'U'}, {8, 'L', 'L'},
};

int numero_valido(int c) { return c >= 1 && c <= kNumComposizioni ? c : 1; }

}  // namespace

Composizione DatiComposizione(int composizione) { return kComposizioni[numero_valido(composizione) - 1]; }

const GradoAcciaio& Grado(int materiale) { return GradoAcciaioIndice(materiale - 1); }

bool TralicciAttivi(int c) { return c > 8 && c != 18; }

bool CasellaInUso(int c, int tipo, int i) {
    if (i == kCampoLunghezza || i == kCampoCarico) return true;
    switch (i) {
        case kCampoImbottitura: return (c >= 5 && c <= 11) || c == 18;
        case kCampoInterasseX: return (c >= 10 && c <= 17) || c == 19 || c == 20;
        case kCampoInterasseY: return c == 20;
        case kCampoAreaDiagonale: return ((c >= 10 && c <= 17) || c == 19 || c == 20) && tipo >= 2;
        default: return false;
    }
}

std::string VoceCasella(int c, int i) {
    switch (i) {
        case kCampoImbottitura:
            if ((c >= 5 && c <= 8) || c == 18) return "Spessore imbottitura: ";
            if (c >= 9 && c <= 11) return "Spessore calastrelli: ";
            return "Spessore calastrelli:";
        case kCampoInterasseX: return "Interasse correnti lungo X:";
        case kCampoInterasseY: return "Interasse correnti lungo Y:";
        case kCampoAreaDiagonale: return "Area sezione diagonale";
        case kCampoLunghezza: return "Lunghezza libera d'inflessione:";
        default: return "Carico Assiale:";
    }
}

double ValoreCasella(const std::string& testo) {
    const std::string t = rt::trim(testo);
    if (t.empty() || t == "," || t == "-" || t == ".") return 0;
    return NumeroCasellaOInfinito(t);
}

int TastoCasellaAcciaio(int tasto, const std::string& testo, const std::string& selezione, char sep) {
    if (tasto == 8 || tasto == '-' || (tasto >= '0' && tasto <= '9')) return tasto;
    if (tasto != '.' && tasto != ',') return 0;
    const auto separatori = [](const std::string& t) {
        int n = 0;
        for (char ch : t) n += ch == '.' || ch == ',';
        return n;
    };
    return separatori(testo) - separatori(selezione) > 0 ? 0 : sep;
}

std::array<double, kNumCampiAcciaio> ValoriInUso(const DatiAcciaio& d) {
    std::array<double, kNumCampiAcciaio> v{};
    for (int i = 0; i < kNumCampiAcciaio; ++i)
        v[i] = CasellaInUso(d.Composizione, d.TipoTraliccio, i) ? ValoreCasella(d.TestoDati[i]) : 0;
    return v;
}

EsitoCaselle ControllaCaselle(const DatiAcciaio& d) {
    const auto v = ValoriInUso(d);
    for (int i = 0; i < kNumCampiAcciaio; ++i) {
        if (!CasellaInUso(d.Composizione, d.TipoTraliccio, i)) continue;
        std::string m;
        // A box without a digit reads 0 but holds no number: it is empty, not nought.
        const std::string& t = d.TestoDati[i];
        const bool vuota = std::none_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (std::isnan(v[i]) || (i != kCampoImbottitura && vuota))
            m = kCampoVuotoAcciaio;
        else if (i != kCampoImbottitura && v[i] == 0)
            m = kValoreNulloAcciaio;
        else if (v[i] < 0)
            m = kValoreNegativoAcciaio;
        else if (i == kCampoCarico ? !std::isfinite(v[i]) : !(v[i] <= kMassimoCasellaAcciaio))
            m = i == kCampoCarico ? std::string("Valore troppo grande non ammesso!")
                                  : "Valore troppo grande non ammesso (max " + rt::number_text(kMassimoCasellaAcciaio) +
                                        (i == kCampoAreaDiagonale ? " cm²)!" : " cm)!");
        if (!m.empty()) return {i, m};
    }
    return {};
}

bool InterasseInUso(int c) { return DatiComposizione(c).NumElementi > 1; }

int CodiceCollegamento(int c, double imbottitura, int tipo, bool tipo_scelto) {
    const int n = DatiComposizione(c).NumElementi;
    int codice = n == 8 ? 256 : 1 << (n - 1);
    if (c >= 1 && c <= 4)
        codice += kBitContatto;
    else if ((c >= 5 && c <= 8) || c == 18)
        codice += imbottitura == 0 ? kBitContatto : kBitImbottitura;
    else if (TralicciAttivi(c) && tipo_scelto)
        codice += (c == 9 || tipo == 1) ? kBitCalastrelli : kBitTraliccio;
    return codice;
}

std::string MessaggiTral(int codice) {
    const auto frase = [](int n, const char* coda) { return "Sezione composta da" + rt::str(n) + coda; };
    switch (codice) {
        case 1: return "Sezione composta da 1 elemento";
        case 2: return "Sezione composta da 2 elementi";
        case 18: return frase(2, " elementi collegati a contatto");
        case 20: return frase(3, " elementi collegati a contatto");
        case 24: return frase(4, " elementi collegati a contatto");
        case 34: return frase(2, " elementi collegati con imbottiture");
        case 36: return frase(3, " elementi collegati con imbottiture");
        case 40: return frase(4, " elementi collegati con imbottiture");
        case 66: return frase(2, " elementi collegati con calastrelli");
        case 72: return frase(4, " elementi collegati con calastrelli");
        case 130: return frase(2, " elementi collegati a traliccio");
        case 136: return frase(4, " elementi collegati a traliccio");
        default: return "";
    }
}

std::string MessaggioComposizione(int c) {
    return (c >= 1 && c <= 4) || c == 15 ? "Sezione composta da elementi collegati con imbottiture o a contatto"
                                         : "Sezione composta da elementi collegati con calastrelli o tralicci";
}

}  // namespace dunor
