#include "common/bars/disposizione_ferri.h"

#include <cmath>

#include "common/bars/lunghezza_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "runtime/format.h"

#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

bool LeggiGruppo(std::string_view testo, int& numero, int& diametro) {
    const auto p = testo.find(rt::kDiameterSign);
    if (p == std::string_view::npos) return false;
    numero = static_cast<int>(rt::val(testo.substr(0, p)));
    diametro = static_cast<int>(rt::val(testo.substr(p + rt::kDiameterSign.size())));
    return true;
}

int GruppiFerri(std::string_view testo, std::string gruppi[2]) {
    if (testo.empty()) return 0;
    const auto p = testo.find('+');
    gruppi[0] = std::string(testo.substr(0, p));
    if (p == std::string_view::npos) return 1;
    gruppi[1] = std::string(testo.substr(p + 1));
    return 2;
}

double MultiploCinque(double v) {
    const double w = std::floor(v);
    return w - std::fmod(w, 5.0);
}

std::array<double, 8> RigheFerriTrave(double y_alto, double y_basso, const std::array<double, 7>& q) {
    std::array<double, 8> r{};
    r[0] = MultiploCinque(y_alto) - 10;
    const double t = MultiploCinque(y_basso) + 10 - r[0];
    for (std::size_t k = 1; k < r.size(); ++k) r[k] = r[k - 1] + MultiploCinque(q[k - 1] * t);
    return r;
}

int NumeroStaffe(double lunghezza, double passo) {
    if (!(passo > 0)) return 1;
    return static_cast<int>(rt::fix(lunghezza / passo)) + 1;
}

bool LunghezzaTaglioStaffa(int tipo_sezione, int bracci, double a, double h, double b, double B, double t, double H,
                           double c, LunghezzeStaffa& out) {
    out = {};
    if (bracci != 2 && bracci != 4) return false;
    const double q43 = 4.0 / 3.0;
    if (tipo_sezione == 2) {
        out.con_ala = true;
        if (bracci == 2) {
            out.staffa = 2 * a + 2 * h + 2 * (b - 2 * c);
            out.ala = 2 * a + 2 * (t - 2 * c) + 2 * (B - 2 * c);
        } else {
            out.staffa = 2 * a + q43 * h + 2 * (b - 2 * c);
            out.ala = 2 * a + 2 * (t - 2 * c) + q43 * (B - 2 * c);
        }
        return true;
    }
    if (bracci == 2)
        out.staffa = 2 * a + 2 * h + 2 * (b - 2 * c);
    else if (H >= B)
        out.staffa = 2 * a + q43 * h + 2 * (B - 2 * c);
    else
        out.staffa = 2 * a + 2 * h + q43 * (B - 2 * c);
    return true;
}

int AppoggioDaCodice(std::string_view codice) {
    if (codice.size() < 3 || codice.front() != 'A') return 0;
    const auto numero = codice.substr(1, codice.size() - 2);
    int k = 0;
    for (char ch : numero) {
        if (ch < '0' || ch > '9') return 0;
        k = k * 10 + (ch - '0');
    }
    return k;
}

double DeltaAscisse(const std::vector<double>& XA, const std::vector<double>& XI) {
    if (XA.size() < 2 || XI.size() < 2) return 0;
    return XA[1] - XI[1];
}

bool TipoBlocco(std::string_view tipo) {
    for (const char* b : kTipiBlocco)
        if (tipo == b) return true;
    return false;
}

bool TipoFerroBarra(std::string_view tipo) {
    for (const char* b : kTipiFerro)
        if (tipo == b) return true;
    return false;
}

bool EstremiFerroTrave(std::string_view k, int opzione, double A, EstremiFerro& r) {
    if (opzione < 1 || opzione > 4) return false;
    const auto s = static_cast<std::size_t>(opzione - 1);
    if (k == "dir_inf" || k == "pie_sup") {
        const EstremiFerro v[] = {{180, 0, -A, 0, A, 0}, {135, 45, -A, A, A, A}, {90, 90, 0, A, 0, A},
                                  {900, 90180, A, A, A, A}};
        r = v[s];
    } else if (k == "dir_sup" || k == "pie_inf") {
        const EstremiFerro v[] = {{180, 0, -A, 0, A, 0}, {225, 315, -A, -A, A, -A}, {270, 270, 0, -A, 0, -A},
                                  {2700, 270180, A, A, A, A}};
        r = v[s];
    } else if (k == "inf_sup") {
        const EstremiFerro v[] = {{180, 0, -A, 0, A, 0}, {135, 315, -A, A, A, -A}, {90, 270, 0, A, 0, -A},
                                  {900, 270180, A, A, A, A}};
        r = v[s];
    } else if (k == "sup_inf") {
        const EstremiFerro v[] = {{180, 0, -A, 0, A, 0}, {225, 45, -A, -A, A, A}, {270, 90, 0, -A, 0, A},
                                  {2700, 90180, A, A, A, A}};
        r = v[s];
    } else {
        return false;
    }
    return true;
}

std::string TestoNumero(double v) { return rt::number_text(v); }

void AggiornaValoriTrave(StatoArmature& a, std::string_view tipo, int i, double x_primo, double x_ultimo,
                         double* lunghezza) {
    const std::string k = rt::trim(tipo);
    if (TipoBlocco(k)) {
        auto& s = a.Staffe;
        s.Lbloc(i) = s.XVerticeBlocco(i, 2) - s.XVerticeBlocco(i, 1);
        int n = NumeroStaffe(s.Lbloc(i), s.PasBloc(i));
        // Inside the beam a middle block's end stirrups belong to the blocks beside it.
        if (k == "centro" && s.PasBloc(i) > 0 && s.XVerticeBlocco(i, 1) >= x_primo && s.XVerticeBlocco(i, 2) <= x_ultimo)
            n -= 1;
        s.TestoBlocco(i) = TestoNumero(n) + " " + std::string(rt::kDiameterSign) + TestoNumero(s.FiBloc(i)) + "/" +
                           TestoNumero(s.PasBloc(i)) + "\"";
        return;
    }
    if (!TipoFerroBarra(k)) return;
    auto& f = a.Ferri;
    double lp = 0, tot = 0;
    if (k == "dir_par") {
        lp = f.XVertice(i, 2) - f.XVertice(i, 1);
        tot = lp + f.LancSin(i) + f.LancDes(i) + f.DeltaYSin(i) + f.DeltaYDes(i);
    } else {
        for (int v = 2; v <= f.NumVertici(i); ++v)
            lp += std::hypot(f.XVertice(i, v) - f.XVertice(i, v - 1), f.YVertice(i, v) - f.YVertice(i, v - 1));
        tot = lp + f.LancSin(i) + f.LancDes(i) + EstensioneSin(f.EstremoSin(i), f.DeltaXSin(i), f.DeltaYSin(i)) +
              EstensioneDes(f.EstremoDes(i), f.DeltaXDes(i), f.DeltaYDes(i));
    }
    f.LunghezzaFerro(i) = lp;
    if (lunghezza) *lunghezza = tot;
    const std::string g = TestoNumero(f.NumFerriGruppo(i));
    f.TestoFerro(i) = (k == "dir_par" ? g + "+" + g : g) + std::string(rt::kDiameterSign) + TestoNumero(f.Diametro(i)) +
                      std::string(kMarcatoreLunghezza) + rt::format_number(tot, "0");
}

}  // namespace dunor
