#include "modules/sections/analysis/taglio_torsione_ta.h"

#include <algorithm>
#include <cmath>

#include "modules/sections/analysis/geo_per_taglio.h"
#include "runtime/checked.h"
#include "runtime/format.h"

namespace dunor::sez {
namespace {

const std::string kACapo = "\r\n";

std::string TestoSemplice(double v) { return rt::format_number(v, "0.##############"); }

// The drawn diagram of the shear stress down the depth, from the compressed edge; the last level
// takes no more than the stress at the neutral axis.
DiagrammaTaglio TracciaDiagramma(const DatiTaglioTA& d, const DatiCorda& dc, double tau, double ymin, double ymax,
                                 double xmin, double xmax) {
    const double V = std::abs(d.Taglio);
    const double segno = d.Taglio < 0 ? -1 : 1;
    const bool dpos = dc.dall_alto;
    const double passo_diagramma = d.Materiale == "Calcestruzzo" ? 1 : 0.5;
    const std::string um_etichetta = d.SistemaUniMis == "SI" ? " daN/cm" : " kg/cm";
    DiagrammaTaglio g;
    const double larg = xmax - xmin;
    const double k = larg > 0 ? 3 * std::pow(tau, 0.8) / larg : 0;
    // The scale of the drawn diagram: a stress past any measure takes the largest one.
    int n = static_cast<int>(rt::checked_count(100 * k).value_or(rt::kMaxCount));
    if (n > 5 && n % 5 != 0) n = (n / 5 + 1) * 5;
    g.Scala = n / 100.0;
    if (g.Scala == 0) g.Scala = 0.01;
    g.XAsse = xmin + larg / 4;
    double yt, yb;
    if (dpos) {
        yt = ymax;
        yb = ymin;
        if (d.ParzialeAttivo) {
            double basso = 0;
            for (const auto& f : d.ferri) basso = std::min(basso, f.y - f.diametro / 20.0);
            yb = std::min(0.0, basso);
            yb = std::max(yb, ymin);
        }
    } else {
        yt = ymin;
        yb = ymax;
        if (d.ParzialeAttivo) {
            double alto = 0;
            for (const auto& f : d.ferri) alto = std::max(alto, f.y + f.diametro / 20.0);
            yb = std::max(0.0, alto);
            yb = std::min(yb, ymax);
        }
    }
    g.YInizio = yt;
    const double D = std::abs(yt - yb);
    g.YFine = yt + (dpos ? -D : D);
    auto punto = [&](double tz, double z, bool tratto) {
        g.punti.push_back({g.XAsse + segno * tz / g.Scala, dpos ? yt - z : yt + z, tratto});
    };
    g.punti.push_back({g.XAsse, yt, false});
    std::vector<double> livelli;
    for (double z = 0; z < D - 1e-9; z += passo_diagramma) livelli.push_back(z);
    livelli.push_back(D);
    for (size_t i = 0; i < livelli.size(); ++i) {
        const double z = livelli[i];
        const Corda c = GeoPerTaglio(dc, z);
        double b0 = std::abs(c.b0) < 1e-4 ? 0 : c.b0, b1 = std::abs(c.b1) < 1e-4 ? 0 : c.b1;
        const double S = std::abs(c.S) < 1e-4 ? 0 : std::abs(c.S);
        double tz = 0;
        if (c.valida && b0 != 0) {
            if (b1 != 0) punto(V * S / (d.InerziaX * b1), z, true);
            tz = V * S / (d.InerziaX * b0);
        }
        if (i + 1 == livelli.size() && tz > tau) tz = tau;
        const bool intero = std::abs(z - std::round(z)) < 1e-9;
        punto(tz, z, intero);
    }
    g.Etichetta = "Tau max = " + rt::format_number(tau, "0.0#") + um_etichetta;
    g.YEtichetta = std::max(yt, g.YFine) + 1;
    g.XEtichetta = g.XAsse + (tau / g.Scala - 0.9 * static_cast<double>(g.Etichetta.size()) * d.AltezzaTesto) / 2;
    return g;
}

// The stirrups against the torsion stress; the lines go on the message M.
void ControllaStaffeTorsione(const DatiTaglioTA& d, const TensioneTorsione& tt, double fornita, std::string& M,
                             EsitoTaglioTA& e) {
    const double T = std::abs(d.MomentoTorcente), taut = tt.TauDaTorsione, s = d.PassoStaffe;
    const std::string um = d.SistemaUniMis == "SI" ? " daN/cm²" : " kg/cm²";
    bool aggiunto = false;
    auto riga = [&](const std::string& l) {
        M += l + kACapo;
        aggiunto = true;
    };
    if (!tt.calcolabile) {
        riga(tt.messaggio);
        e.StaffeVerificate = false;
    } else if (taut <= d.TauC1) {
        const bool duek = d.TipoAcciaio.size() >= 2 && d.TipoAcciaio.substr(d.TipoAcciaio.size() - 2) == "2k";
        const double richiesta = taut <= d.TauC0 ? (duek ? 0.25 : 0.15) * tt.LatoMinore
                                                 : 100 * (100 * T) / (2 * tt.AreaInterna * d.SigmaFeAmm);
        if (fornita < richiesta) {
            riga("Area staffe insufficiente.");
            e.StaffeVerificate = false;
        }
        const double pmax = std::min(tt.PerimetroInterno / 8, 20.0);
        if (s > tt.PerimetroInterno / 8 || s > 20) {
            riga("Passo staffe eccessivo. (p <= " + rt::format_number(pmax, "0.0") + " cm)");
            e.StaffeVerificate = false;
        }
    } else {
        riga("Ridimensionare la sezione. (Tau torsione = " + rt::format_number(taut, "0.0") + " > " +
             TestoSemplice(d.TauC1) + um + ")");
    }
    if (aggiunto) e.messaggi.push_back(M);
}

// The stirrups and the longitudinal bars against the shear stress; the lines go on the message M,
// after those of the torsion.
void ControllaStaffeTaglio(const DatiTaglioTA& d, double tau, double flusso, double fornita, std::string& M,
                           EsitoTaglioTA& e) {
    const double V = std::abs(d.Taglio), s = d.PassoStaffe;
    const std::string um = d.SistemaUniMis == "SI" ? " daN/cm²" : " kg/cm²";
    bool aggiunto = false;
    auto riga = [&](const std::string& l) {
        M += l + kACapo;
        aggiunto = true;
    };
    const double hu = d.Altezza - d.CopriferroSup;
    auto regola_passo = [&] {
        if (s > 0.8 * hu || s > 100.0 / 3) {
            double pmax = 0.8 * hu;
            if (pmax > 100.0 / 3) pmax = 33;
            riga("Passo staffe eccessivo. (p <= " + rt::format_number(pmax, "0.0") + " cm)");
            e.StaffeVerificate = false;
        }
    };
    if (tau <= d.TauC0) {
        const double bc0 = d.TauC0 > 0 ? flusso / d.TauC0 : 0;  // the width that would give τ_c0
        if (fornita < 0.1 * bc0) {
            riga("Area staffe insufficiente.");
            e.StaffeVerificate = false;
        }
        regola_passo();
    } else if (tau <= d.TauC1) {
        const double a45 = s * V / (0.9 * hu * d.SigmaFeAmm * std::sqrt(2.0));
        if (d.AreaFeInf < 0.5 * a45) {
            riga("Armatura longitudinale a taglio insufficiente.");
            riga("(Affidando il 50% dello scorrimento)");
        }
        if (fornita < 0.5 * 100 * V / (0.9 * hu * d.SigmaFeAmm)) {
            riga("Area staffe a taglio insufficiente.");
            riga("(Affidando il 50% dello scorrimento)");
            e.StaffeVerificate = false;
        }
        regola_passo();
    } else {
        riga("Ridimensionare la sezione. (Tau taglio = " + rt::format_number(tau, "0.0") + " > " +
             TestoSemplice(d.TauC1) + um + ")");
    }
    if (aggiunto) e.messaggi.push_back(M);
}

}  // namespace

EsitoTaglioTA VerificaTaglio(const DatiTaglioTA& d) {
    EsitoTaglioTA e;
    const double V = std::abs(d.Taglio), T = std::abs(d.MomentoTorcente);
    const bool cls = d.Materiale == "Calcestruzzo";
    const std::string um = d.SistemaUniMis == "SI" ? " daN/cm²" : " kg/cm²";
    const bool dpos = d.ParteTesa.empty() || d.ParteTesa == "Dpos";
    if (d.contorno.size() < 3) {
        e.messaggi.push_back(kMsgVerticiInsufficienti);
        return e;
    }
    double ymin = d.contorno[0].y, ymax = ymin, xmin = d.contorno[0].x, xmax = xmin;
    for (const auto& p : d.contorno) {
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
    }
    const double base_inf = d.BaseInferiore < 1e-6 ? 0 : d.BaseInferiore;

    DatiCorda dc;
    dc.contorno = d.contorno;
    dc.ferri = d.ferri;
    dc.CoeffOmog = d.CoeffOmog;
    dc.EscludiFerri = d.EscludiFerri;
    dc.dall_alto = dpos;
    dc.YRiferimento = d.YBaricentro;
    if (d.ParzialeAttivo)
        dc.LimiteZ = d.DistanzaAsseNeutro > 0 ? d.DistanzaAsseNeutro : (dpos ? ymax - d.YBaricentro : d.YBaricentro - ymin);

    // Shear stress at the neutral axis.
    double tau = 0, dn = 0, flusso = 0;  // flusso: V·|S| / I
    if (V != 0) {
        const double z = dpos ? ymax - d.YBaricentro : std::abs(ymin - d.YBaricentro);
        dn = dpos ? ymax - d.YBaricentro : ymin - d.YBaricentro;
        const double base_ferri = dpos ? base_inf : d.BaseSuperiore;
        const Corda c = GeoPerTaglio(dc, z);
        if (!c.valida || !(d.InerziaX > 0)) {
            e.messaggi.push_back(c.messaggio.empty() ? kMsgEquilibrioNonIndividuato : c.messaggio);
            return e;
        }
        const double b = base_ferri > 0 && base_ferri < c.b0 ? base_ferri : c.b0;
        if (!(b > 0)) {
            e.messaggi.push_back(kMsgEquilibrioNonIndividuato);
            return e;
        }
        flusso = V * std::abs(c.S) / d.InerziaX;
        tau = flusso / b;
        e.Corda = c.b0;
        e.AreaCorda = c.Area;
    } else {
        dn = dpos ? ymax - d.YBaricentro : ymin - d.YBaricentro;
    }

    // The diagram.
    if (V != 0) e.diagramma = TracciaDiagramma(d, dc, tau, ymin, ymax, xmin, xmax);

    // Torsion stress and the line at cover depth.
    DatiTensioneTorsione dt;
    dt.contorno = d.contorno;
    dt.TipoSezione = d.TipoSezione;
    dt.Materiale = d.Materiale;
    dt.MomentoTorcente = T;
    dt.Altezza = d.Altezza;
    dt.Copriferro = d.CopriferroSup;
    const TensioneTorsione tt = TensioneDaTorsione(dt);
    e.PerimetroInterno = tt.PerimetroInterno;
    e.AreaInterna = tt.AreaInterna;
    const double taut = tt.TauDaTorsione;

    e.StaffeVerificate = true;
    std::string M;
    const double fornita = d.PassoStaffe > 0 ? 100 * d.AreaStaffe / d.PassoStaffe : 0;
    if (cls && T != 0) ControllaStaffeTorsione(d, tt, fornita, M, e);
    if (cls && V != 0) ControllaStaffeTaglio(d, tau, flusso, fornita, M, e);
    if (cls && V != 0 && T != 0 && tt.calcolabile && taut + tau > d.TauTorsione) {
        M = "Sollecitazione tangenziale complessiva da taglio e torsione: " + kACapo + "Tau totale = " +
            rt::format_number(taut + tau, "0.0") + " > " + TestoSemplice(d.TauTorsione) + um + ")" + kACapo;
        e.messaggi.push_back(M);
    }

    e.TauDaTaglio = tau;
    e.TauDaTorsione = taut;
    e.TensioneIdeale = std::sqrt(d.SigmaMax * d.SigmaMax + 3 * (taut + tau) * (taut + tau));
    e.caselle[4] = rt::format_number(taut + tau, "#0.#0");
    e.caselle[5] = rt::format_number(dn, "#0.#0");
    e.caselle[10] = rt::format_number(d.SigmaMax, "#0.#0");
    e.caselle[11] = rt::format_number(taut + tau, "#0.#0");
    e.caselle[12] = rt::format_number(std::abs(e.TensioneIdeale), "#0.#0");
    e.caselle[13] = rt::format_number(d.DistanzaAsseNeutro, "#0.#0");
    e.valido = true;
    return e;
}

}  // namespace dunor::sez
