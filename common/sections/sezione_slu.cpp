#include "common/sections/sezione_slu.h"

#include <cmath>
#include <optional>
#include <utility>

#include "common/materials/materiali.h"
#include "common/sections/calcestruzzo.h"
#include "common/sections/campi_rottura.h"
#include "runtime/value_text.h"

namespace dunor {

using rt::value_text;

namespace {

bool finito(double v) { return std::isfinite(v); }

void azzera_numeri(StatoRisultatiSLU& r, bool anche_ala) {
    r.MomentoUltimo = r.SforzoNormaleUltimo = r.RapportoAsseNeutro = 0;
    r.EpsCls = r.EpsAcciaio = r.EpsAcciaioTeso = r.EpsClsOpposto = 0;
    r.SigmaCls = r.SigmaClsOpposto = r.SigmaAcciaio = r.SigmaAcciaioTeso = 0;
    if (anche_ala) r.EpsClsAla = r.SigmaClsAla = 0;
}

EsitoSLU rifiuta(EsitoSLU& r, std::string errore) {
    azzera_numeri(r, true);
    r.GradoSicurezza = 0;
    r.CampoRottura.clear();
    r.Valido = false;
    r.Errore = std::move(errore);
    return std::move(r);
}

// The checks the equations need of their inputs; empty when they can be used.
std::string controlla(const MaterialiCalcolo& m, double N, double M, double B, double Bw, double hf,
                      double H, double A1, double A2, double c, bool rettangolo) {
    const std::pair<const char*, double> valori[] = {{"N", N}, {"M", M}, {"B", B}, {"Bw", Bw},
                                                     {"hf", hf}, {"H", H}, {"A1", A1}, {"A2", A2},
                                                     {"c", c}};
    for (const auto& [nome, v] : valori) {
        if (!finito(v)) return std::string("section check: ") + nome + " is not a number";
    }
    if (!(H > 0)) return "section check: depth H = " + value_text(H) + " cm must be positive";
    if (!(c >= 0) || !(2 * c < H)) {
        return "section check: cover c = " + value_text(c) + " cm must lie in 0 … H/2 (H = " + value_text(H) + " cm)";
    }
    if (!(B > 0)) return "section check: width B = " + value_text(B) + " cm must be positive";
    if (!rettangolo) {
        if (!(Bw > 0)) return "section check: width Bw = " + value_text(Bw) + " cm must be positive";
        if (!(hf >= 0)) return "section check: flange depth hf = " + value_text(hf) + " cm is negative";
    }
    if (!(A1 >= 0)) return "section check: bar area A1 = " + value_text(A1) + " cm² is negative";
    if (!(A2 >= 0)) return "section check: bar area A2 = " + value_text(A2) + " cm² is negative";
    const std::pair<const char*, double> materiali[] = {
        {"Fcd", m.Fcd}, {"Fyd", m.Fyd}, {"EpsYd", m.EpsYd}, {"EpsC2", m.EpsC2}, {"EpsUd", m.EpsUd}};
    for (const auto& [nome, v] : materiali) {
        if (!(v > 0) || !finito(v)) return std::string("section check: ") + nome + " = " + value_text(v) + " must be positive";
    }
    if (!(m.EpsCu >= m.EpsC2) || !finito(m.EpsCu)) {
        return "section check: EpsCu = " + value_text(m.EpsCu) + " is below EpsC2 = " + value_text(m.EpsC2);
    }
    // The regions take the far bars yielded at −εud: a steel still elastic there has no region C,
    // and its tension would be overstated.
    if (!(m.EpsYd < m.EpsUd)) {
        return "section check: yield strain EpsYd = " + value_text(m.EpsYd) + " is not below EpsUd = " + value_text(m.EpsUd);
    }
    return {};
}

// No tensioned bars for this sign of the moment: no resistance. The other results stay as they
// were, as the callers expect.
bool senza_barre_tese(EsitoSLU& r, double M, double A1, double A2) {
    r.Messaggio.clear();
    if (!((M > 0 && A1 == 0) || (M < 0 && A2 == 0))) return false;
    r.MomentoUltimo = 0;
    r.RapportoAsseNeutro = 0;
    r.Valido = true;
    r.Errore.clear();
    return true;
}

}  // namespace

EsitoSLU CalcolaSLU_Sezione(const SezioneRettT& sez, const MaterialiCalcolo& m, double N, double M,
                            const EsitoSLU& precedente) {
    EsitoSLU r = precedente;
    double B = sez.B, Bw = sez.Bw, A1 = sez.A1, A2 = sez.A2;
    const double hf = sez.hf, H = sez.H, c = sez.c;
    const std::string& forma = sez.forma;
    if (senza_barre_tese(r, M, A1, A2)) return r;

    const bool rettangolo = forma == "R";
    const bool rovescia = forma == "Trov";
    const double ala = rettangolo ? 0.0 : hf;
    // The inverted T is worked as the upright T turned over.
    if (rovescia) {
        M = -M;
        std::swap(B, Bw);
        std::swap(A1, A2);
    }
    if (std::fabs(N) < 0.001) N = 0;
    if (!m.Valido) return rifiuta(r, "section check: materials: " + m.Errore);
    if (std::string e = controlla(m, N, M, B, Bw, ala, H, A1, A2, c, rettangolo); !e.empty()) {
        return rifiuta(r, std::move(e));
    }

    auto vista = [&](bool faccia_superiore) {
        return slu::vista_sezione(m, N, M, B, Bw, ala, H, A1, A2, c, rettangolo, faccia_superiore);
    };

    // The sign of the moment chooses the compressed face.
    const slu::Sezione s = vista(M >= 0);
    std::optional<slu::Registrazione> rec = slu::cerca_campi(s);
    bool ribaltata = false;
    // A load near the plastic centroid of a section that is not symmetric about mid-height (a
    // T, unequal layers), a force at mid-height among them, can sit on the other side of it: the
    // face the moment stretches is then the more compressed one, and so it is searched from that
    // face.
    std::optional<slu::Sezione> altra;
    auto altra_faccia = [&]() -> const slu::Sezione& {
        if (!altra) {
            altra = vista(M < 0);
            altra->e = -altra->e;
        }
        return *altra;
    };
    if (!rec && N != 0) {
        rec = slu::cerca_campi(altra_faccia());
        ribaltata = rec.has_value();
    }
    // A load on the line through a tip of the domain, last, so that every load the regions meet
    // keeps their record.
    if (!rec && N != 0) rec = slu::cerca_punta(s);
    if (!rec && N != 0) {
        rec = slu::cerca_punta(altra_faccia());
        ribaltata = rec.has_value();
    }

    const double segno_m = M > 0 ? 1.0 : (M < 0 ? -1.0 : 0.0);
    if (!rec) {
        azzera_numeri(r, false);
        r.CampoRottura.clear();
        if (N != 0 || M != 0) r.GradoSicurezza = 0;
        r.Valido = false;
        r.Errore = "section check: no limit strain configuration found for N = " + value_text(N) +
                   ", M = " + value_text(M);
        return r;
    }

    const slu::Configurazione& k = rec->conf;
    r.CampoRottura = slu::nome_campo(rec->campo);
    r.EpsCls = k.ec;
    r.EpsAcciaioTeso = k.ef;
    r.EpsAcciaio = k.eo;
    r.EpsClsOpposto = k.eH;
    r.SforzoNormaleUltimo = k.Nu;
    r.MomentoUltimo = segno_m == 0 ? 0.0 : (ribaltata ? -k.Mu : k.Mu) * segno_m / 100;
    r.RapportoAsseNeutro = k.x / s.d;
    if (N != 0 || M != 0) {
        r.GradoSicurezza = std::sqrt(r.SforzoNormaleUltimo * r.SforzoNormaleUltimo +
                                     r.MomentoUltimo * r.MomentoUltimo) /
                           std::sqrt(N * N + M * M);
    }
    r.SigmaAcciaioTeso = tensione_acciaio(r.EpsAcciaioTeso, s.fyd, s.eyd);
    r.SigmaAcciaio = tensione_acciaio(r.EpsAcciaio, s.fyd, s.eyd);
    r.SigmaCls = tensione_cls(r.EpsCls, s.fcd, s.ec2);
    r.EpsClsAla = r.EpsCls * (k.x - ala) / k.x;
    r.SigmaClsOpposto = tensione_cls(r.EpsClsOpposto, s.fcd, s.ec2);
    r.SigmaClsAla = tensione_cls(r.EpsClsAla, s.fcd, s.ec2);
    if (rovescia) r.MomentoUltimo = -r.MomentoUltimo;

    const double tutti[] = {r.MomentoUltimo, r.SforzoNormaleUltimo, r.RapportoAsseNeutro,
                            r.GradoSicurezza, r.EpsCls, r.EpsAcciaio, r.EpsAcciaioTeso,
                            r.EpsClsOpposto, r.EpsClsAla, r.SigmaCls, r.SigmaClsOpposto,
                            r.SigmaClsAla, r.SigmaAcciaio, r.SigmaAcciaioTeso};
    for (double v : tutti) {
        if (!finito(v)) {
            return rifiuta(r, "section check: the limit state in region " + r.CampoRottura +
                           " gave a value that is not a number (N = " + value_text(N) + ", M = " + value_text(M) + ")");
        }
    }
    r.Valido = true;
    r.Errore.clear();
    return r;
}

namespace {

// What the global entries write back into the caller's actions, past the case without tensioned
// bars: |N| < 0.001 as 0, and for "Trov" the moment of the upright T.
void riscrivi_azioni(double& N, double& M, double A1, double A2, const std::string& forma) {
    if ((M > 0 && A1 == 0) || (M < 0 && A2 == 0)) return;
    if (std::fabs(N) < 0.001) N = 0;
    if (forma == "Trov") M = -M;
}

}  // namespace

void CalcolaSLU_Sezione(double& N, double& M, double B, double Bw, double hf, double H, double A1,
                        double A2, double c, const std::string& forma) {
    CalcolaMateriali();
    RisultatiSLU = CalcolaSLU_Sezione({B, Bw, hf, H, A1, A2, c, forma}, Materiali, N, M, RisultatiSLU);
    riscrivi_azioni(N, M, A1, A2, forma);
}

void MomentoUltimoSezione(double& N, double& M, double /*B*/, double /*Bw*/, double /*hf*/,
                          double /*H*/, double A1, double A2, double /*c*/, const std::string& forma) {
    StatoRisultatiSLU& r = RisultatiSLU;
    if (senza_barre_tese(r, M, A1, A2)) return;
    CalcolaMateriali();
    r.CampoRottura.clear();
    r.EpsAcciaioTeso = -Materiali.EpsUd;
    riscrivi_azioni(N, M, A1, A2, forma);
    r.Valido = false;
    r.Errore = "MomentoUltimoSezione computes no resistance";
}

}  // namespace dunor
