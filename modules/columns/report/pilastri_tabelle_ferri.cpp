// The bar list and the totals by diameter of the columns' reports.
#include "modules/columns/report/pilastri_tabelle_ferri.h"

#include <algorithm>
#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/bars/computo_ferri.h"
#include "common/report/tabella_rtf.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }
double centesimi(double x) { return std::round(x * 100) / 100; }
int caratteri(std::string_view s) {
    int n = 0;
    for (unsigned char ch : s)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}
std::string F(double v, const char* p) { return rt::format_number(v, p); }
std::string cella(const std::string& testo, int k) {
    return "{\\f1\\fs18 " + rtf_escape(testo) + "}" + std::to_string(std::max(k, 0));
}
std::string barra(int d) { return "1" + std::string(rt::kDiameterSign) + std::to_string(d); }
constexpr int kMaxGruppi = 100;

}  // namespace

std::vector<LegatureLivelloPilastri> LegatureDaSezioni(const SezioniPilastri& s, int piani) {
    const auto at = [](const auto& v, int i) { return i >= 0 && u(i) < v.size() ? v[u(i)] : decltype(v[0]){}; };
    std::vector<LegatureLivelloPilastri> l(u(std::max(piani, 0) + 1));
    for (int i = 1; i <= piani; ++i) {
        l[u(i)].NumLegature = at(s.NumLegature, i);
        l[u(i)].LungLegatura = at(s.LungLegatura, i);
        l[u(i)].NumStaffeInterne = at(s.NumStaffeInterne, i);
        l[u(i)].LungStaffaInterna = at(s.LungStaffaInterna, i);
        l[u(i)].BloccoCentrale = at(s.BloccoStaffa, i);
    }
    return l;
}

namespace {
// The count a block's label begins with ("7 ø8/9\"" → 7).
int staffe_del_blocco(const StaffeTab& s, int j) {
    const std::string et = rt::trim(s.TestoBlocco(j).str());
    return static_cast<int>(rt::val(et.substr(0, et.find(' '))));
}
}  // namespace

int StaffeDelLivello(const StatoArmature& a, const TelaioPilastri& t, int livello) {
    int n = 0;
    for (int j = 1; j <= a.NumStaffe; ++j)
        if (PianoBlocco(t, a.Staffe, j) == livello) n += staffe_del_blocco(a.Staffe, j);
    return n;
}

std::vector<RigaFerriPilastri> RigheFerriPilastri(const StatoArmature& a, const TelaioPilastri& t,
                                                  const std::vector<LegatureLivelloPilastri>& legature,
                                                  double PesoSpecAcciaio) {
    std::vector<RigaFerriPilastri> righe;
    for (int i = 1; i <= a.NumFerri; ++i) {
        const std::string testo = a.Ferri.TestoFerro(i).str();
        if (testo.find('=') == std::string::npos)
            throw ErroreRelazionePilastri("l'etichetta del ferro " + std::to_string(i) + " («" + rt::trim(testo) +
                                          "») non riporta la lunghezza dopo «=»");
        const VoceComputoFerri v = VoceFerro(a, i, PesoSpecAcciaio);
        RigaFerriPilastri r;
        r.Tipo = TipoRigaFerriPilastri::Ferro;
        r.Riferimento = "Pos. " + std::to_string(v.Posizione) + " (livello " + std::to_string(PianoFerro(t, a.Ferri, i)) + ")";
        r.Diametro = v.Diametro;
        r.Lunghezza = v.Lunghezza;
        r.Numero = v.Numero;
        r.LunghezzaTotale = v.Lunghezza * v.Numero;
        r.Massa = centesimi(v.Massa);
        righe.push_back(r);
    }
    for (int j = 1; j <= a.NumStaffe; ++j) {
        const VoceComputoFerri v = VoceStaffe(a, j, a.Staffe.LunghezzaStaffaInterna(j), PesoSpecAcciaio);
        RigaFerriPilastri r;
        r.Tipo = TipoRigaFerriPilastri::Staffe;
        r.Riferimento = "Pos. " + std::to_string(v.Posizione) + " (staffe liv. " +
                        std::to_string(PianoBlocco(t, a.Staffe, j)) + ")";
        r.Diametro = v.Diametro;
        r.Lunghezza = v.Lunghezza;
        r.Numero = v.Numero;
        r.LunghezzaTotale = std::round(v.Lunghezza * v.Numero);
        r.Massa = centesimi(v.Massa);
        righe.push_back(r);
    }
    const int piani = static_cast<int>(legature.size()) - 1;
    for (int i = 1; i <= piani; ++i) {
        const LegatureLivelloPilastri& l = legature[u(i)];
        const int staffe = StaffeDelLivello(a, t, i);
        if (staffe <= 0) continue;
        int blocco = l.BloccoCentrale >= 1 && l.BloccoCentrale <= a.NumStaffe ? l.BloccoCentrale : 0;
        for (int j = 1; j <= a.NumStaffe && blocco == 0; ++j)
            if (PianoBlocco(t, a.Staffe, j) == i) blocco = j;
        const int d = a.Staffe.FiBloc(blocco);
        const auto legatura = [&](TipoRigaFerriPilastri tipo, int per_staffa, double L) {
            if (per_staffa <= 0) return;
            RigaFerriPilastri r;
            r.Tipo = tipo;
            r.Riferimento = "Ganci (livello " + std::to_string(i) + ")";
            r.Diametro = d;
            r.Lunghezza = L;
            r.Numero = staffe * per_staffa;
            r.LunghezzaTotale = std::round(L * r.Numero);
            r.Massa = centesimi(PesoFerri(barra(d), L, r.Numero, PesoSpecAcciaio));
            righe.push_back(r);
        };
        legatura(TipoRigaFerriPilastri::Legature, l.NumLegature, l.LungLegatura);
        legatura(TipoRigaFerriPilastri::StaffeInterne, l.NumStaffeInterne, l.LungStaffaInterna);
    }
    return righe;
}

std::vector<GruppoDiametroPilastri> GruppiDiametroPilastri(const std::vector<RigaFerriPilastri>& righe) {
    std::vector<GruppoDiametroPilastri> g;
    const auto gruppo = [&](int d) -> GruppoDiametroPilastri* {
        for (auto& x : g)
            if (x.Diametro == d) return &x;
        return nullptr;
    };
    const auto aggiungi = [&](const RigaFerriPilastri& r, bool apri) {
        GruppoDiametroPilastri* x = gruppo(r.Diametro);
        if (!x) {
            if (!apri || g.size() >= kMaxGruppi) return;
            x = &g.emplace_back(GruppoDiametroPilastri{r.Diametro, 0, 0});
        }
        x->Lunghezza += std::round(r.LunghezzaTotale);
        x->Massa += r.Massa;
    };
    // The bars open the groups; the stirrups and ties of a diameter no bar has open theirs after.
    for (const auto& r : righe)
        if (r.Tipo == TipoRigaFerriPilastri::Ferro) aggiungi(r, true);
    for (const auto& r : righe)
        if (r.Tipo != TipoRigaFerriPilastri::Ferro) aggiungi(r, true);
    std::stable_sort(g.begin(), g.end(), [](const auto& a, const auto& b) { return a.Diametro < b.Diametro; });
    return g;
}

double MassaGruppiPilastri(const std::vector<GruppoDiametroPilastri>& g) {
    double m = 0;
    for (const auto& x : g) m += centesimi(x.Massa);
    return centesimi(m);
}

double PesoTotaleFerriPilastri(const std::vector<GruppoDiametroPilastri>& g) {
    return std::round(MassaGruppiPilastri(g));
}

TabellaCelle CelleListaFerriPilastri(const std::vector<RigaFerriPilastri>& righe) {
    TabellaCelle T;
    T.Colonne = 6;
    T.Righe = 1 + static_cast<int>(righe.size());
    T.Celle = {"{\\f1\\fs18 Riferimento}10",
               "{\\f1\\fs18 " + rtf_escape("\xC3\x98") + "\\b0  [mm]}6",
               "{\\f1\\fs18 L\\b0  [cm]}7",
               "{\\f1\\fs18 Q.\\fs14 t\\'e0}8",
               "{\\f1\\fs18 L\\dn5\\fs12 tot\\fs18\\dn0\\b0  [m]}7",
               "{\\f1\\fs18 Massa\\b0  [kg]}4"};
    for (const RigaFerriPilastri& r : righe) {
        const bool interna = r.Tipo == TipoRigaFerriPilastri::StaffeInterne;
        const std::string d = std::to_string(r.Diametro), L = F(r.Lunghezza, "0"), n = std::to_string(r.Numero);
        const std::string Ln = r.Tipo == TipoRigaFerriPilastri::Ferro ? rt::number_text(r.Lunghezza * r.Numero)
                                                                      : F(r.Lunghezza * r.Numero, "0");
        const std::string m = F(r.Massa, "0.00"), metri = F(r.Lunghezza * r.Numero / 100, "0.00");
        T.Celle.push_back(cella(r.Riferimento, 2));
        T.Celle.push_back(cella(d, (interna ? 6 : 11) - ((caratteri(d) + 1) % 2)));
        T.Celle.push_back(cella(L, (interna ? 5 : 10) - (caratteri(L) % 2)));
        T.Celle.push_back(cella(n, (interna ? 5 : 11) - ((caratteri(n) + 1) % 2)));
        T.Celle.push_back(cella(metri, (interna ? 6 : 9) - ((caratteri(Ln) + 1) % 2)));
        T.Celle.push_back(cella(m, (interna ? 7 : 9) - (caratteri(m) % 2)));
    }
    return T;
}

TabellaCelle CelleTotaliPilastri(const std::vector<GruppoDiametroPilastri>& g) {
    TabellaCelle T;
    T.Colonne = 3;
    T.Righe = 1 + static_cast<int>(g.size());
    T.Celle = {"{\\f1\\fs18 Diametro }19", "{\\f1\\fs18 L\\dn5\\fs12 tot\\fs18\\dn0\\b0  [m]}20",
               "{\\f1\\fs18 Massa\\b0  [kg]}17"};
    for (const GruppoDiametroPilastri& x : g) {
        const std::string d = std::string(rt::kDiameterSign) + std::to_string(x.Diametro);
        const std::string L = F(x.Lunghezza / 100, "0.00"), m = F(x.Massa, "0.00");
        T.Celle.push_back("{\\f1\\fs18 " + rtf_escape("\xC3\x98" + std::to_string(x.Diametro)) + "}" +
                          std::to_string(25 - (caratteri(d) % 2)));
        T.Celle.push_back(cella(L, 23 - (caratteri(L) % 4)));
        T.Celle.push_back(cella(m, 23 - (caratteri(m) % 4)));
    }
    return T;
}

namespace {
void scrivi(platform::RichTextBox& box, FontRelazione& font, const TabellaCelle& c, const char* larghezze) {
    TableCells T(c.Colonne, c.Righe);
    for (int r = 1; r <= c.Righe; ++r)
        for (int k = 1; k <= c.Colonne; ++k) T(k, r) = c(k, r);
    ScriviTabellaRTF(font, box, c.Righe, c.Colonne, T, "L", "L", larghezze);
}
void didascalia(platform::RichTextBox& box, int& NumTabella, const char* testo) {
    box.SetSelUnderline(false);
    ++NumTabella;
    ScriviDidascaliaTabella(box, "Tab. " + std::to_string(NumTabella) + testo);
    box.SetSelBold(false);
    box.SetSelAlignment(platform::Alignment::Left);
}
}  // namespace

void ScriviTabelleFerriPilastri(platform::RichTextBox& box, FontRelazione& font, int& NumTabella,
                                const std::vector<RigaFerriPilastri>& righe,
                                const std::vector<GruppoDiametroPilastri>& gruppi) {
    didascalia(box, NumTabella, " - Lista armature principali e secondarie");
    scrivi(box, font, CelleListaFerriPilastri(righe), "2420;1500;1500;1500;1500;1500");
    box.SetSelText("\r\n\r\n\r\n");
    didascalia(box, NumTabella, " - Totali per diametro");
    scrivi(box, font, CelleTotaliPilastri(gruppi), "3310;3305;3305");
    box.SetSelText("\r\n\r\n\r\n");
}

}  // namespace dunor
