#include "modules/sections/analysis/verifica_sezione.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "modules/sections/analysis/proprieta_omogenee.h"

namespace dunor::sez {

bool CodiceVerificaValido(const std::string& tipo) {
    static const std::array<const char*, 9> codici = {"TA_PresFles", "TA_FlesTag",  "TA_TagTor",
                                                      "SLU_Dominio", "SLU_PresFles", "SLU_FlesTag",
                                                      "SLU_TagTor",  "SLE_Fessur",  "SLE_TensEserc"};
    for (const char* c : codici)
        if (tipo == c) return true;
    return false;
}

namespace {

double orient(Punto a, Punto b, Punto c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool si_tagliano(Punto p1, Punto p2, Punto q1, Punto q2) {
    const double scala = std::max({std::abs(p1.x), std::abs(p1.y), std::abs(p2.x), std::abs(p2.y), std::abs(q1.x),
                                   std::abs(q1.y), std::abs(q2.x), std::abs(q2.y), 1.0});
    const double eps = 1e-9 * scala * scala;
    const double d1 = orient(q1, q2, p1), d2 = orient(q1, q2, p2);
    const double d3 = orient(p1, p2, q1), d4 = orient(p1, p2, q2);
    return ((d1 > eps && d2 < -eps) || (d1 < -eps && d2 > eps)) &&
           ((d3 > eps && d4 < -eps) || (d3 < -eps && d4 > eps));
}

}  // namespace

bool ContornoIntrecciato(const Contorno& c) {
    const int n = static_cast<int>(c.size());
    for (int i = 0; i < n; ++i)
        for (int j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;
            if (si_tagliano(c[i], c[(i + 1) % n], c[j], c[(j + 1) % n])) return true;
        }
    return false;
}

PianoVerifica PianificaVerifica(const DatiDriver& d) {
    PianoVerifica p;
    auto rifiuta = [&](std::string m) {
        p.ammessa = false;
        p.messaggio = std::move(m);
        p.passi.clear();
        return p;
    };
    if (!CodiceVerificaValido(d.TipoVerifica)) return rifiuta(kMsgSceltaVerifica);
    if (d.contorno.size() < 3) return rifiuta(kMsgVerticiInsufficienti);
    if (ContornoIntrecciato(d.contorno)) return rifiuta(kMsgContornoIntrecciato);
    DatiGeoMasseCA g;
    g.contorno = d.contorno;
    g.EscludiFerri = true;
    const ProprietaOmogenee pr = GeoMasseCA(g);
    if (!pr.valida) return rifiuta(pr.messaggio.empty() ? kMsgVerticiInsufficienti : pr.messaggio);
    const std::string& m = d.Materiale;
    if (m == "Calcestruzzo" && d.EscludiFerri == 0)
        for (const FerroSezione& f : FerriDiStrati(d.FerriInf, d.FerriSup))
            if (!PuntoNelContorno(d.contorno, {f.x, f.y}, 1e-6)) return rifiuta(kMsgFerriEsterni);
    if (m == "Legno" && d.Kmod == 0) return rifiuta(kMsgKmodMancante);
    const std::string& t = d.TipoVerifica;
    const bool sle = t == "SLE_Fessur" || t == "SLE_TensEserc";
    if (sle && m != "Calcestruzzo" && m != "Legno") return rifiuta(kMsgSceltaVerifica);

    using P = PassoVerifica;
    auto& s = p.passi;
    const std::vector<P> acciaio = {P::PassoTA_SLU, P::StabilitaAcciaio, P::RelazioneSL};
    const std::vector<P> legno = {P::LegnoSL, P::RelazioneLegno};
    auto aggiungi = [&](const std::vector<P>& v) { s.insert(s.end(), v.begin(), v.end()); };
    const bool noto = m == "Calcestruzzo" || m == "Acciaio" || m == "Legno";
    if (t.rfind("TA_", 0) == 0) {
        if (d.DatiCaricati == 1) s.push_back(P::EseguiTA);
    } else if (t == "SLU_Dominio") {
        s.push_back(P::DominioMN);
    } else if (!noto) {
    } else if (t == "SLU_PresFles") {
        if (m == "Calcestruzzo") {
            if (d.InserisciDominio == 1) s.push_back(P::DominioMN);
            aggiungi({P::FlessioneSLU, P::RelazioneSL});
        } else if (m == "Acciaio") {
            aggiungi(acciaio);
        } else if (d.MetodoVerifica == 1) {
            aggiungi(legno);
        } else {
            aggiungi({P::PassoTA_SLU, P::RelazioneTA});
        }
    } else if (t == "SLU_FlesTag") {
        if (m == "Calcestruzzo") s.push_back(P::FlessioneSLU);
        else aggiungi(m == "Acciaio" ? acciaio : legno);
    } else if (t == "SLU_TagTor") {
        s.push_back(P::PreparaTaglio);
        if (m == "Calcestruzzo") aggiungi({P::TaglioTorsioneSLU, P::RelazioneSL});
        else aggiungi(m == "Acciaio" ? acciaio : legno);
    } else if (sle) {
        if (m == "Legno") aggiungi(legno);
        else aggiungi({t == "SLE_Fessur" ? P::Fessurazione : P::TensioniEsercizio, P::RelazioneSL});
    }
    p.ammessa = true;
    return p;
}

}  // namespace dunor::sez
