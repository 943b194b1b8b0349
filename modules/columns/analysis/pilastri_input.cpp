#include "modules/columns/analysis/pilastri_input.h"

#include <algorithm>
#include <cmath>

#include "common/util/numeri_input.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

bool TestoNumericoPilastri(std::string_view testo) {
    const std::string punto = ConSeparatore(rt::trim(testo), '.');
    if (std::count(punto.begin(), punto.end(), '.') > 1) return false;
    return rt::try_number(punto, '.').has_value();
}

double ValoreTestoPilastri(std::string_view testo) { return NumeroEntrambiSeparatori(testo); }

double InteroPiuVicino(double v) {
    if (!std::isfinite(v)) return v;
    const double f = std::floor(v);
    const double resto = v - f;
    if (resto < 0.5) return f;
    if (resto > 0.5) return f + 1;
    return std::fmod(f, 2) == 0 ? f : f + 1;
}

double TensioneRidotta(const DatiPilastri& d) {
    const double tensione = d.MetodoCalcolo == 1 ? d.Fcd : d.SigmaCAmm;
    return tensione * (1 - d.RiduzioneTensione / 100);
}

void LeggiDatiMaschera(DatiPilastri& d) {
    for (int i = 0; i < kNumCampiPilastri; ++i) ValoreCampoPilastri(d, i) = ValoreTestoPilastri(d.ValoriDati[i]);
    d.NumPiani = InteroPiuVicino(d.NumPiani);
    d.TensioneRidotta = TensioneRidotta(d);
}

void CambioCasella(DatiPilastri& d, int i, const std::string& testo) {
    d.TestoDati.at(static_cast<std::size_t>(i)) = testo;
    d.ValoriDati[static_cast<std::size_t>(i)] = TestoNumericoPilastri(testo) ? testo : "0";
    LeggiDatiMaschera(d);
}

std::optional<std::string> TestoInteroPiani(std::string_view testo, char sep, bool digitando) {
    const std::string t = rt::trim(testo);
    if (t.empty() || !TestoNumericoPilastri(t)) return std::nullopt;
    if (digitando && (t.back() == ',' || t.back() == '.')) return std::nullopt;
    const std::string intero = ConSeparatore(rt::number_text(InteroPiuVicino(ValoreTestoPilastri(t))), sep);
    if (intero == testo) return std::nullopt;
    return intero;
}

int FiltraTastoPilastri(int tasto, std::string_view testo, std::string_view selezione, char sep) {
    if (tasto == '-') return 8;
    return FiltraTastoCasella(tasto, testo, selezione, sep);
}

int SchedaCasellaPilastri(int i) { return (i >= 8 && i <= 11) || i >= 17 ? 1 : 0; }

CasellaSuScheda ProssimaCasellaPilastri(int scheda, int i, const std::function<bool(int)>& disponibile) {
    // The second tab's boxes in Enter's order, from 8 round to 19.
    constexpr int seconda[] = {8, 9, 10, 11, 17, 18, 19};
    const auto nella_seconda = [&](int dopo) -> std::optional<int> {
        const int* p = std::find(std::begin(seconda), std::end(seconda), dopo);
        const int da = p == std::end(seconda) ? 0 : static_cast<int>(p - std::begin(seconda));
        for (int k = 0; k < 7; ++k) {
            const int n = seconda[(da + k) % 7];
            if (n != i && disponibile(n)) return n;
        }
        return std::nullopt;
    };
    if (scheda == 0 && i >= 0 && i <= 7) {
        for (int k = 1; k < 8; ++k)
            if (const int n = (i + k) % 8; disponibile(n)) return {n, 0};
    } else if (scheda == 0 && i >= 12 && i <= 16) {
        for (int n = i + 1; n <= 16; ++n)
            if (disponibile(n)) return {n, 0};
        if (const auto n = nella_seconda(17)) return {*n, 1};
    } else if (scheda == 1 && SchedaCasellaPilastri(i) == 1) {
        const int* p = std::find(std::begin(seconda), std::end(seconda), i);
        if (const auto n = nella_seconda(seconda[(p - std::begin(seconda) + 1) % 7])) return {*n, 1};
    }
    return {i, scheda};
}

int VoceAcciaioPilastri(double Fyk) { return VoceDellaLista(kAcciaiPilastri, &AcciaioPilastri::Fyk, Fyk); }

int VoceClassePilastri(double Rck) { return VoceDellaLista(kTabellaClassi, &VoceClasse::Rck, Rck); }

std::array<std::optional<double>, 4> TensioniAutomatichePilastri(double Rck) {
    const std::array<double, 4> t = TensioniAmmissibiliDaRck(Rck);
    std::array<std::optional<double>, 4> r;
    for (std::size_t k = 0; k < t.size(); ++k)
        if (t[k] > 0) r[k] = t[k];
    return r;
}

std::string TestoCasellaPilastri(int i, double v, char sep) {
    std::string t;
    if (i == kPiFcd || i == kPiTauRd || i == kPiFctd || i == kPiFyd)
        t = rt::format_number(v, "0.00");
    else if (i == kPiFyk)
        t = rt::format_number(v, "0");
    else
        t = rt::number_text(v);
    return ConSeparatore(t, sep);
}

std::string TestoLettoPilastri(std::string_view riga, char sep) { return TestoCasellaLetto(riga, sep); }

}  // namespace dunor
