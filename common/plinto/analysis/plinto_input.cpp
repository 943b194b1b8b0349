#include "common/plinto/analysis/plinto_input.h"

#include <algorithm>

#include "common/util/numeri_input.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

double ValoreCasellaPlinto(std::string_view testo) { return NumeroEntrambiSeparatori(testo); }

void AcquisisciParametriPlinto(DatiPlinto& d) {
    for (int i = 0; i < kNumCampiPlinto; ++i) ValoreCampoPlinto(d, i) = ValoreCasellaPlinto(d.TestoDati[i]);
}

std::string TestoCasellaPlinto(int i, double v, char sep) {
    std::string t;
    if (i == kPlFcd || i == kPlTauRd || i == kPlFctd || i == kPlFyd)
        t = rt::format_number(v, "0.00");
    else if (i == kPlFyk)
        t = rt::format_number(v, "0");
    else
        t = rt::number_text(v);
    return ConSeparatore(t, sep);
}

std::string TestoLettoPlinto(std::string_view testo, char sep) {
    return TestoCasellaLetto(testo, sep);
}

bool AmmetteSegnoPlinto(int i) { return i == 30 || (i >= 36 && i <= 42) || (i >= 44 && i <= 47); }

int FiltraTastoPlinto(int i, int tasto, std::string_view testo, std::string_view selezione, char sep) {
    return FiltraTastoCasellaSegno(AmmetteSegnoPlinto(i), tasto, testo, selezione, sep);
}

int ProssimaCasellaPlinto(int scheda, bool sl, int i, const std::function<bool(int)>& usabile) {
    // The first box of each tab's cycle, where a count beyond the last box starts again.
    const int primo[4] = {0, 7, 19, 28};
    int n = i;
    for (int passi = 0; passi < 2 * kNumCampiPlinto; ++passi) {
        ++n;
        switch (scheda) {
            case 0:
                if (sl && n == 1) n = 5;
                if (sl && n == 7) n = 31;
                if (!sl && n == 5) n = 34;
                if (n == 36) n = 0;
                break;
            case 1:
                if (n == 19) n = 7;
                break;
            case 2:
                if (n == 28) n = 19;
                break;
            case 3:
                if (n == 31) n = 36;
                if (n == 39) n = 28;
                break;
            default:
                return i;
        }
        if (n >= kNumCampiPlinto) n = primo[scheda];
        if (n == i) return i;
        if (usabile(n)) return n;
    }
    return i;
}

double MassimaEccentricitaPlinto(double lato_plinto, double lato_pilastro) {
    return std::max((lato_plinto - lato_pilastro) / 2, 0.0);
}

std::optional<double> EccentricitaLimitata(const DatiPlinto& d, int casella) {
    const bool x = casella == kPlEccentricitaX;
    const double e = x ? d.EccentricitaX : d.EccentricitaY;
    const double m = x ? MassimaEccentricitaPlinto(d.LarghezzaPlinto, d.LarghezzaPilastro)
                       : MassimaEccentricitaPlinto(d.ProfonditaPlinto, d.ProfonditaPilastro);
    if (e == 0 || e <= m) return std::nullopt;
    return m;
}

std::optional<double> RisegaLimitata(const DatiPlinto& d) {
    if (d.AltezzaRisega > d.AltezzaPlinto) return std::max(d.AltezzaPlinto, 0.0);
    return std::nullopt;
}

int VoceAcciaioPlinto(double Fyk) {
    return VoceDellaLista(kAcciaiPlinto, &AcciaioPlinto::Fyk, Fyk);
}

int VoceClassePlinto(double Rck) {
    return VoceDellaLista(kClassiPlinto, &ClassePlinto::Rck, Rck);
}

std::array<std::optional<double>, 3> TensioniAutomatichePlinto(double Rck) {
    const std::array<double, 4> t = TensioniAmmissibiliDaRck(Rck);
    std::array<std::optional<double>, 3> r;
    for (int k = 0; k < 3; ++k)
        if (t[k] > 0) r[k] = t[k];
    return r;
}

}  // namespace dunor
