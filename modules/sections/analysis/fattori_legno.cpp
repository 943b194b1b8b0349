#include "modules/sections/analysis/fattori_legno.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/numbers.h"

namespace dunor::sez {
namespace {

// A box's number; empty for an empty or non-numeric box.
std::optional<double> Numero(const std::string& s) {
    std::string t;
    for (char c : s) t += c == ',' ? '.' : c;
    const auto a = t.find_first_not_of(' ');
    if (a == std::string::npos) return std::nullopt;
    try {
        size_t fine = 0;
        const double v = std::stod(t.substr(a), &fine);
        if (!std::isfinite(v)) return std::nullopt;
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> VerificaClasseLegno(int indice_classe) {
    if (indice_classe < 0 || indice_classe >= kNumClassiLegno) return std::string(kMsgClasseLegnoMancante);
    return std::nullopt;
}

EsitoFattoriLegno FattoriLegnoSezione(const DatiFattoriLegno& d, const FattoriLegno& prima) {
    EsitoFattoriLegno e;
    FattoriLegno f = prima;
    const ProprietaLegno& c = d.Classe;
    const bool rett = d.TipoSezione == "rettangolare";
    const double a = d.Base > d.Altezza ? d.Base : d.Altezza, t = d.Base > d.Altezza ? d.Altezza : d.Base;
    const std::string tipo = c.NomeClasse.substr(0, std::min<size_t>(15, c.NomeClasse.size()));

    // 1. Timber kind.
    if (d.IndiceClasse >= 0 && d.IndiceClasse <= 13) {
        f.GammaMLegno = d.ControlloQualita == 1 ? 1.35f : 1.45f;
        f.VelCarbonizzazione = 0.7f;
        f.Kfi = 1.15f;
        f.BetaC = 0.1f;
    } else if (d.IndiceClasse >= 14 && d.IndiceClasse <= 21) {
        f.GammaMLegno = d.ControlloQualita == 1 ? 1.45f : 1.5f;
        f.VelCarbonizzazione = 0.8f;
        f.Kfi = 1.25f;
        f.BetaC = 0.2f;
    }
    // 2. – 6. Factors by shape, size and service class.
    f.Km = rett ? 0.7f : 1.0f;
    f.Kh = 1;
    if (rett && d.Altezza > 0 && d.Base > 0) {
        if (tipo == "Legno lamellare" && 10 * a < 600) f.Kh = static_cast<float>(std::min(std::pow(600 / (10 * a), 0.1), 1.1));
        if (tipo == "Legno massiccio" && 10 * a < 150) f.Kh = static_cast<float>(std::min(std::pow(150 / (10 * a), 0.2), 1.3));
    }
    if (c.FvK > 0) {
        if (tipo == "Legno lamellare") f.Kcr = static_cast<float>(2.5 / (c.FvK / 10));
        else if (tipo == "Legno massiccio") f.Kcr = static_cast<float>(2 / (c.FvK / 10));
        else f.Kcr = 1;
    }
    if (d.ClasseServizio == 1) f.Kdef = 0.6f;
    else if (d.ClasseServizio == 2) f.Kdef = 0.8f;
    else if (d.ClasseServizio == 3) f.Kdef = 2.0f;
    if (rett) f.Ksh = static_cast<float>(std::min(1 + 0.15 * a / t, 2.0));
    else f.Ksh = d.TipoSezione == "circolare" ? 1.2f : 1.0f;

    // 7. Design strengths.
    const double g = f.GammaMLegno;
    auto progetto = [&](double k) { return g > 0 ? d.Kmod * k / g : 0.0; };
    f.FmD = f.FmYD = f.FmZD = progetto(c.FmK);
    f.FvD = progetto(c.FvK);
    f.Ft0D = progetto(c.Ft0K);
    f.Ft90D = progetto(c.Ft90K);
    f.Fc0D = progetto(c.Fc0K);
    f.Fc90D = progetto(c.Fc90K);

    // 8. Fire: charring depth, effective depth (d0 = 7 mm), reduced rectangle.
    const auto tt = d.ResFuoco.size() > 1 ? Numero(d.ResFuoco.substr(1)) : std::nullopt;
    const double tf = tt ? *tt : 0;
    f.TempoFuocoRichiesto = tf;
    f.K0 = tf < 20 ? tf / 20 : 1;
    f.ProfCarbonizzazione = f.VelCarbonizzazione * static_cast<float>(tf);
    f.ProfEfficace = f.ProfCarbonizzazione + 7 * f.K0;
    f.GammaMFi = 1;
    f.KmodFi = 1;
    // The plain text of each value in the user's locale, single precision (d_ef is a single
    // depth plus whole tenths: 15,75, not 15,7500001907349).
    if (tf > 0)
        f.Label1 = {rt::number_text(f.VelCarbonizzazione), rt::number_text(f.ProfCarbonizzazione),
                    rt::number_text(static_cast<float>(f.ProfEfficace)), rt::number_text(f.Kfi)};
    else
        f.Label1 = {};
    f.AltezzaFi = d.Altezza;
    f.LarghezzaFi = d.Base;
    if (d.LatoFuoco[0]) f.AltezzaFi -= f.ProfEfficace / 10;
    if (d.LatoFuoco[2]) f.AltezzaFi -= f.ProfEfficace / 10;
    if (d.LatoFuoco[1]) f.LarghezzaFi -= f.ProfEfficace / 10;
    if (d.LatoFuoco[3]) f.LarghezzaFi -= f.ProfEfficace / 10;
    f.SezioneCarbonizzata = !(f.AltezzaFi > 0) || !(f.LarghezzaFi > 0);
    if (f.SezioneCarbonizzata) f.AltezzaFi = f.LarghezzaFi = 0;
    f.AreaFi = f.LarghezzaFi * f.AltezzaFi;
    const double kf = f.KmodFi * f.Kfi / f.GammaMFi;
    f.FmFiD = f.FmZFiD = c.FmK * kf;
    f.Ft0FiD = c.Ft0K * kf;
    f.Fc0FiD = c.Fc0K * kf;
    f.Ft90FiD = c.Ft90K * kf;
    f.Fc90FiD = c.Fc90K * kf;
    f.FvFiD = c.FvK * kf;
    f.E0FiD = c.E005 * kf;
    f.E90FiD = c.E90Medio * kf;
    f.GFiD = c.GMedio * kf;

    // 9. Member data from the boxes. An invalid inclination gives no member data of this run
    // (never divided by cos α): they stay as they were, the rest of the run is given.
    const FattoriLegno senza_trave = f;
    auto leggi = [&](int i, float& v) {
        if (const auto x = Numero(d.TestiTrave[i])) v = static_cast<float>(*x);
    };
    leggi(0, f.LuceAsta);
    if (d.PresenzaSbalzo) leggi(1, f.LuceSbalzo);
    else f.LuceSbalzo = 0;
    leggi(2, f.LarghezzaAppoggio);
    float incl = f.InclinazioneTrave;
    leggi(3, incl);
    if (!(std::abs(incl) < 90)) {
        e.messaggio = kMsgInclinazioneNonValida;
        e.f = senza_trave;
        return e;
    }
    f.InclinazioneTrave = incl;
    leggi(4, f.CaricoG1);
    leggi(5, f.CaricoG2);
    leggi(6, f.CaricoQk);

    // 10. – 11. The inclined member and its loads normal to it.
    const double al = f.InclinazioneTrave * std::numbers::pi / 180, ca = std::cos(al);
    f.LuceInclinata = f.LuceAsta / ca;
    f.CaricoG1Perp = f.CaricoG1 * ca;
    f.CaricoG2Perp = f.CaricoG2 * ca;
    static constexpr float kPsi2[9] = {0.3f, 0.6f, 0.8f, 0.6f, 0.3f, 0, 0, 0.2f, 0};
    if (d.IndiceQacc >= 0 && d.IndiceQacc <= 8) {
        f.Psi2Qk = kPsi2[d.IndiceQacc];
        if (d.IndiceQacc == 5) f.CaricoQkPerp = f.CaricoQk;
        else if (d.IndiceQacc == 6 || d.IndiceQacc == 7) f.CaricoQkPerp = f.CaricoQk * ca * ca;
        else f.CaricoQkPerp = f.CaricoQk * ca;
    }
    e.f = f;
    e.valido = true;
    return e;
}

}  // namespace dunor::sez
