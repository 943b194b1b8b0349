#include "modules/sections/analysis/esercizio_fessurazione.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "common/materials/materiali.h"
#include "modules/sections/analysis/verifiche_comuni.h"
#include "modules/sections/analysis/geo_per_taglio.h"
#include "modules/sections/analysis/verifica_ta.h"

namespace dunor::sez {

namespace {

struct Avvio {
    bool ok = false;
    EsitoEsercizio vuoto;
    double c = 0, h = 0, ymax = 0, ymin = 0, As = 0, M = 0;
    EsitoVerificaTA intera, fessurata;
};

Avvio Inizio(const DatiEsercizio& d) {
    Avvio a;
    a.M = std::abs(d.M) < 1e-4 ? 0 : d.M;
    a.c = a.M >= 0 ? d.CopriferroInf : d.CopriferroSup;
    a.As = a.M >= 0 ? AreaStrato(d.FerriInf) : AreaStrato(d.FerriSup);
    if (a.M == 0) {
        a.vuoto.messaggi.push_back(kMsgNessunMomento);
        return a;
    }
    if (a.As == 0) {
        a.vuoto.messaggi.push_back(kMsgNessunFerroTeso);
        return a;
    }
    if (d.contorno.size() < 3) {
        a.vuoto.messaggi.push_back("Il contorno della sezione deve avere almeno tre vertici.");
        return a;
    }
    a.ymax = a.ymin = d.contorno[0].y;
    for (const Punto& p : d.contorno) a.ymax = std::max(a.ymax, p.y), a.ymin = std::min(a.ymin, p.y);
    a.h = a.ymax - a.ymin;
    DatiVerificaTA t;
    t.contorno = d.contorno;
    t.ferri = FerriDiStrati(d.FerriInf, d.FerriSup);
    t.CoeffOmog = d.CoeffOmog;
    t.N = d.N;
    t.Mx = a.M;
    a.intera = VerificaTA(t);
    t.Parziale = true;
    a.fessurata = VerificaTA(t);
    for (const EsitoVerificaTA* e : {&a.intera, &a.fessurata})
        if (!e->valido) {
            a.vuoto.messaggi = e->messaggi;
            return a;
        }
    a.ok = true;
    return a;
}

double Riduzione(const DatiEsercizio& d, double h) {
    return (h < 5 || (d.TipoSezione == "a T" && d.SpessoreAlaT < 5)) ? 0.8 : 1.0;
}

}  // namespace

EsitoEsercizio VerificaSLE_Eserc(const DatiEsercizio& d, const StatoMateriali& m) {
    Avvio a = Inizio(d);
    if (!a.ok) return a.vuoto;
    EsitoEsercizio e;
    e.AltezzaUtile = a.h - a.c;
    e.SezioneFessurata = a.intera.tensioni.SigmaMin < 0 && std::abs(a.intera.tensioni.SigmaMin) > m.Fctm;
    e.SigmaC = std::abs(a.fessurata.tensioni.SigmaMax);
    e.SigmaS = std::abs(a.fessurata.tensioni.SigmaFerroMax);
    e.RiduzioneSpessore = Riduzione(d, a.h);
    const std::string u = d.SistemaUniMis == "SI" ? " daN/cm²" : " kg/cm²";
    const bool rara = d.Combinazione == 0;
    const double limc = rara ? LimiteClsRaraRidotto(m, e.RiduzioneSpessore) : LimiteClsQPRidotto(m, e.RiduzioneSpessore);
    const double lims = rara ? m.SigSLim2 : m.SigSLim;
    if (rara) e.SigCRara = e.SigmaC, e.SigSRara = e.SigmaS;
    else e.SigCQP = e.SigmaC, e.SigSQP = e.SigmaS;
    e.SezioneVerificata = true;
    if (d.Combinazione == 0 || d.Combinazione == 1) {
        const bool fc = e.SigmaC > limc, fs = e.SigmaS > lims;
        if (fc || fs) {
            std::string t = rara ? "Sezione non verificata per lo stato limite di limitazione delle tensioni per combin. rara.\r\n"
                                 : "Sezione non verificata per lo stato limite di limitazione delle tensioni per combin. q. perm.\r\n";
            if (fc) t += "(fc = " + Formato(e.SigmaC, "%.1f") + " > " + Formato(limc, "%.1f") + u + ")\r\n";
            if (fs) t += "(fs = " + Formato(e.SigmaS, "%.1f") + " > " + Formato(lims, "%.1f") + u + ")\r\n";
            e.messaggi.push_back(t);
            e.SezioneVerificata = false;
        }
    }
    e.caselle = {{20, Formato(e.SigmaC, "%.1f")}, {21, Formato(e.SigmaS, "%.0f")}};
    e.valido = true;
    return e;
}

EsitoEsercizio VerificaSLE_Fessur(const DatiEsercizio& d, const StatoMateriali& m) {
    Avvio a = Inizio(d);
    if (!a.ok) return a.vuoto;
    EsitoEsercizio e;
    const double h = a.h, c = a.c, M = a.M;
    e.AltezzaUtile = h - c;
    // Cracking moment: the tensioned fibre lies h − x from the neutral axis of the whole section.
    const double x0 = a.intera.tensioni.ProfAsseNeutro, J0 = a.intera.proprieta.InerziaX;
    e.MomentoFessurazione = h - x0 > 0 ? (m.Fctm / 1.2) * J0 / (h - x0) : 0;
    e.SezioneFessurata = std::abs(M) > e.MomentoFessurazione / 100;
    e.RiduzioneSpessore = Riduzione(d, h);
    const TensioniFlessione& tf = a.fessurata.tensioni;
    e.X = tf.ProfAsseNeutro;
    e.Jx = a.fessurata.proprieta.InerziaX;
    const double sigma_s = e.Jx > 0 ? 100 * std::abs(M) * d.CoeffOmog * (e.AltezzaUtile - e.X) / e.Jx : 0;
    e.SigmaC = std::abs(tf.SigmaMax);
    e.SigmaS = std::abs(tf.SigmaFerroMax);
    double e1 = 0, e2 = 0;
    if (tf.SigmaMax > 0 && tf.SigmaMin < 0) {
        e1 = std::abs(tf.SigmaMin) / m.Ecm;
    } else if (tf.SigmaMax < 0 && tf.SigmaMin < 0) {
        e1 = std::max(std::abs(tf.SigmaMax), std::abs(tf.SigmaMin)) / m.Ecm;
        e2 = std::min(std::abs(tf.SigmaMax), std::abs(tf.SigmaMin)) / m.Ecm;
    } else {
        e.SezioneFessurata = false;
    }
    if (e.SezioneFessurata && e1 > 0) {
        const std::string& ta = d.TipoAcciaio;
        const double k1 = ta.size() >= 2 && ta.compare(ta.size() - 2, 2, "2k") == 0 ? 1.6 : 0.8;
        const double k2 = d.N == 0 ? 0.5 : (e1 + e2) / (2 * e1);
        const double k3 = 3.4, k4 = 0.425, kt = d.Combinazione == 1 ? 0.6 : 0.4;
        e.hceff = std::min({2.5 * c, (h - e.X) / 3, h / 2});
        const double Aceff = M >= 0 ? ParteOltre(d.contorno, a.ymin + e.hceff, false, false).area
                                    : ParteOltre(d.contorno, a.ymax - e.hceff, false, true).area;
        e.rho = Aceff > 0 ? a.As / Aceff : 0;
        const double ae = m.EAcciaio / m.Ecm;
        if (e.rho > 0) {
            e.DeltaEps = std::max((sigma_s - kt * m.Fctm * (1 + ae * e.rho) / e.rho) / m.EAcciaio, 0.6 * sigma_s / m.EAcciaio);
            const StratoFerri& s = M >= 0 ? d.FerriInf : d.FerriSup;
            const double na = s.NumFerri1, nb = s.NumFerri2, fa = s.Diametro1, fb = s.Diametro2;
            double feq = (na * fa + nb * fb) > 0 ? (na * fa * fa + nb * fb * fb) / (na * fa + nb * fb) : 0;
            if (feq == 0 && s.NumeroFerri() > 0) feq = s.DiametroFerro(1);
            const int n = s.NumeroFerri();
            // Width at the tensioned edge, just inside it.
            const double b = LarghezzaAQuota(d.contorno, M >= 0 ? a.ymin + 1e-6 : a.ymax - 1e-6);
            const double cp = c - feq / 20;  // cover of the longitudinal bars [cm]
            const double passo = n > 1 ? (b - 2 * c) / (n - 1) : 0;
            e.srmax = passo <= 5 * (cp + feq / 20) ? k3 * cp + k1 * k2 * k4 * (feq / 10) / e.rho : 1.3 * (h - e.X);
            e.Wd = 10 * e.srmax * e.DeltaEps;
        }
    } else {
        e.Wd = 0;  // not cracked: no crack
    }
    e.SezioneVerificata = true;
    if (d.Combinazione == 0 || d.Combinazione == 1) {
        e.Limite = d.Combinazione == 0 ? m.WLim2 : m.WLim1;
        if (e.Wd > e.Limite) {
            e.messaggi.push_back(std::string(d.Combinazione == 0 ? "Verifica alla fessurazione per comb. q.perm. non soddisfatta."
                                                                 : "Verifica alla fessurazione per comb. frequente non soddisfatta.") +
                                 "\r\n(Wd = " + Formato(e.Wd, "%.2f") + " > " + Formato(e.Limite, "%.2f") + " mm)\r\n");
            e.SezioneVerificata = false;
        }
    }
    e.caselle = {{20, Formato(e.SigmaC, "%.1f")}, {21, Formato(e.SigmaS, "%.0f")}, {22, Formato(std::abs(e.MomentoFessurazione / 100), "%.0f")},
                 {23, Formato(e.Wd, "%.2f")}};
    e.valido = true;
    return e;
}

}  // namespace dunor::sez
