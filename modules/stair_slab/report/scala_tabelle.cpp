// The stair report's bar tables: the reinforcement schedule of the design's bar strings and the
// bill of bars (the longitudinal bars of the table, the distribution bars, edge bars and rib).
#include <string>
#include <vector>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/bars/computo_ferri.h"
#include "common/report/relazione_scala.h"
#include "modules/stair_slab/reinforcement/ripartitori_scala.h"
#include "modules/stair_slab/report/scala_capitoli.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

int L(const std::string& s) { return static_cast<int>(rt::len(s)); }

// A bar string's cell: "---" for none; the blanks 25 − ((L + 4) mod 7), 26 for three characters.
std::string cella_stringa(const std::string& s, int dimensione) {
    const std::string t = rt::trim(s).empty() ? std::string("---") : rt::trim(s);
    const int p = L(t) == 3 ? 26 : 25 - ((L(t) + 4) % 7);
    return CellaScala(rtf_escape(t), p, dimensione);
}

std::string fi(int d) { return "1" + std::string(rt::kDiameterSign) + std::to_string(d); }

// "Ø" inside a cell's group.
const char* const kFiMaiuscolo = "\\'d8";

}  // namespace

void CapitoliScala::ProspettoArmature() {
    const ProgettoScala& p = r.Progetto;
    const bool travetto = d.SolaioAlleggerito == 1;
    grassetto(true);
    testo(travetto ? " Prospetto delle armature (per un travetto)" : " Prospetto delle armature");
    acapo(1);
    grassetto(false);
    acapo(1);
    testo(travetto ? "Schema delle armature necessarie per un singolo travetto della rampa."
                   : "Schema delle armature necessarie relative alla larghezza della rampa.");
    acapo(2);
    didascalia(travetto ? " - Armatura in campata (per un travetto)" : " - Armatura in campata");
    struct Riga {
        std::string nome, inf, sup;
    };
    std::vector<Riga> righe;
    if (d.LuceSbalzoSx > 0) righe.push_back({"Sbalzo sx", p.ArmFerMolS, p.ArmFerMolS});
    righe.push_back({"Campata", SommaFerri(p.ArmFerInf, p.ArmFerSag), p.ArmFerSup});
    if (d.LuceSbalzoDx > 0) righe.push_back({"Sbalzo dx", p.ArmFerMolD, p.ArmFerMolD});
    {
        const int R = 1 + static_cast<int>(righe.size());
        TableCells T(3, R);
        T(1, 1) = CellaScala("Tratto ", 22);
        T(2, 1) = CellaScala("Armatura inf. ", 17);
        T(3, 1) = CellaScala("Armatura sup. ", 17);
        for (std::size_t k = 0; k < righe.size(); ++k) {
            const int riga = 2 + static_cast<int>(k);
            T(1, riga) = "{\\f1\\fs17\\b0 " + righe[k].nome + "}22";
            T(2, riga) = cella_stringa(righe[k].inf, 17);
            T(3, riga) = cella_stringa(righe[k].sup, 17);
        }
        tabella(T, R, 3, "3310;3305;3305");
    }
    acapo(2);
    didascalia(travetto ? " - Armatura sugli appoggi (per un travetto)" : " - Armatura sugli appoggi");
    TableCells T(3, 3);
    T(1, 1) = CellaScala("Appoggio ", 21);
    T(2, 1) = CellaScala("Arm. inferiore", 17);
    T(3, 1) = CellaScala("Arm. superiore", 17);
    T(1, 2) = "{\\f1\\fs16\\b0 1}22";
    T(2, 2) = cella_stringa(p.ArmFerInfAppS, 18);
    T(3, 2) = cella_stringa(p.ArmFerAppS, 18);
    T(1, 3) = "{\\f1\\fs16\\b0 2}22";
    T(2, 3) = cella_stringa(p.ArmFerInfAppD, 18);
    T(3, 3) = cella_stringa(p.ArmFerAppD, 18);
    tabella(T, 3, 3, "3310;3305;3305");
}

double CapitoliScala::CreaRTF_tabelle() {
    const ProgettoScala& p = r.Progetto;
    const bool travetto = d.SolaioAlleggerito == 1;
    const double gs = c.PesoSpecAcciaio;
    const auto fine_tabella = [&] { acapo(3); };
    const auto totali = [&](const std::vector<VoceComputoFerri>& voci, const std::string& titolo) {
        const std::vector<TotaleDiametro> t = TotaliPerDiametro(voci);
        didascalia(titolo);
        const int R = 1 + static_cast<int>(t.size());
        TableCells T(3, R);
        T(1, 1) = CellaScala("Diametro ", 19);
        T(2, 1) = "{\\f1\\fs17 L\\f1\\dn5\\fs12 tot\\dn0\\fs17\\b0  [m]}20";
        T(3, 1) = "{\\f1\\fs17 Massa\\b0  [kg]}17";
        double massa = 0;
        for (std::size_t k = 0; k < t.size(); ++k) {
            const int riga = 2 + static_cast<int>(k);
            const std::string d_ = std::to_string(t[k].Diametro);
            T(1, riga) = "{\\f1\\fs17 " + std::string(kFiMaiuscolo) + d_ + "}" + std::to_string(25 - (1 + L(d_)) % 2);
            const std::string l = F(t[k].Lunghezza, "0.00"), m = F(t[k].Massa, "0.00");
            T(2, riga) = CellaScala(l, 23 - L(l) % 4);
            T(3, riga) = CellaScala(m, 23 - L(m) % 4);
            massa += t[k].Massa;
        }
        tabella(T, R, 3, "3310;3305;3305");
        fine_tabella();
        return massa;
    };

    // 1 and 2: the longitudinal bars of the table.
    std::vector<VoceComputoFerri> voci;
    const int n = c.Armature ? c.Armature->NumFerri : 0;
    for (int i = 1; i <= n; ++i) voci.push_back(VoceFerro(*c.Armature, i, gs));
    {
        didascalia(travetto ? " - Lista Ferri Longitudinali per travetto" : " - Lista Ferri Longitudinali");
        TableCells T(6, n + 1);
        T(1, 1) = CellaScala("Riferimento", 10);
        T(2, 1) = "{\\f1\\fs17 " + std::string(kFiMaiuscolo) + "\\b0  [mm]}7";
        T(3, 1) = "{\\f1\\fs17 L\\b0  [cm]}8";
        T(4, 1) = "{\\f1\\fs17 Q.\\fs14 t\\'e0}9";
        T(5, 1) = "{\\f1\\fs17 L\\f1\\dn5\\fs12 tot\\dn0\\fs17\\b0  [m]}7";
        T(6, 1) = "{\\f1\\fs17 Massa\\b0  [kg]}4";
        const auto num = [&](const std::string& s, int piu = 0) { return CellaScala(s, 12 - ((L(s) + 6) % 7) + piu); };
        for (int i = 1; i <= n; ++i) {
            const VoceComputoFerri& v = voci[static_cast<std::size_t>(i - 1)];
            T(1, i + 1) = "{\\f1\\fs17 Pos. " + std::to_string(v.Posizione) + "}2";
            T(2, i + 1) = num(std::to_string(v.Diametro));
            T(3, i + 1) = num(F(v.Lunghezza, "0"));
            T(4, i + 1) = num(std::to_string(v.Numero));
            T(5, i + 1) = num(F(v.LunghezzaTotale, "0.00"), 1);
            T(6, i + 1) = num(F(v.Massa, "0.00"));
        }
        tabella(T, n + 1, 6, "2420;1500;1500;1500;1500;1500");
        fine_tabella();
    }
    double massa = totali(voci, travetto ? " - Totali Longitudinali per travetto" : " - Totali Longitudinali");

    // 3 and 4: what the drawing weighs besides them. The distribution bars are listed as the
    // drawing weighs them (B − 2c + 2f long, the developed length over the spacing, each layer),
    // and the edge bars likewise, so that the totals add up to the steel of the bill.
    struct Voce {
        std::string nome;  // the first cell
        int diametro;
        std::string testo_d;  // the diameter's cell text
        double L;
        std::string testo_L;
        double q;
        std::string testo_q;
        bool staffe = false;
    };
    std::vector<Voce> righe;
    const RipartitoriScala rip = RipartitoriDaProgetto(d, p);
    const std::string L_rip = F(rip.Lunghezza, "0");
    if (rip.Strati == 2) {
        righe.push_back({"{\\f1\\fs17 Ripartitori rampa sup.}2", rip.Diametro, "", rip.Lunghezza, L_rip, double(rip.Numero), ""});
        righe.push_back({"{\\f1\\fs17 Ripartitori rampa inf.}2", rip.Diametro, "", rip.Lunghezza, L_rip, double(rip.Numero), ""});
    } else {
        righe.push_back({"{\\f1\\fs17 Ripartitori rampa}2", rip.Diametro, "", rip.Lunghezza, L_rip, double(rip.Numero), ""});
    }
    const double Lc = LunghezzaCordoloScala(d, p);
    if (d.LuceSbalzoSx > 0) righe.push_back({"{\\f1 cordolo sbalzo sin.}2", 10, "", Lc, F(Lc, "0"), 2, ""});
    if (d.LuceSbalzoDx > 0) righe.push_back({"{\\f1 cordolo sbalzo des.}2", 10, "", Lc, F(Lc, "0"), 2, ""});
    const double B = d.LarghezzaRampa, LT = c.LarghezzaTravettoRipartizione;
    if (LT > 0) {
        righe.push_back({"{\\f1 travetto ripartizione}2", 10, "", B, rt::number_text(B), 4, ""});
        const double Ls = 10 + 2 * (LT + p.DistanzaArmature - 2 * d.Copriferro);
        righe.push_back({"{\\f1 staffe trav. ripart.}2", 8, "", Ls, F(Ls, "0"), B / 20, "", true});
    }
    std::vector<VoceComputoFerri> voci3;
    {
        didascalia(" - Lista Ripartitori e Staffe");
        const int R = 1 + static_cast<int>(righe.size());
        TableCells T(6, R);
        T(1, 1) = "{\\f1\\fs16 Riferimento}10";
        T(2, 1) = "{\\f1\\fs16 " + std::string(kFiMaiuscolo) + "\\b0  [mm]}7";
        T(3, 1) = "{\\f1\\fs16 L\\b0  [cm]}8";
        T(4, 1) = "{\\f1\\fs18 Q.\\fs14 t\\'e0}9";
        T(5, 1) = "{\\f1\\fs16 L\\f1\\dn5\\fs14 tot\\dn0\\fs16\\b0  [m]}7";
        T(6, 1) = "{\\f1\\fs16 Massa\\b0  [kg]}4";
        for (std::size_t k = 0; k < righe.size(); ++k) {
            const Voce& v = righe[k];
            const int riga = 2 + static_cast<int>(k);
            const std::string sd = std::to_string(v.diametro), sq = rt::number_text(v.q);
            const double tot = v.L * v.q / 100, m = PesoFerri(fi(v.diametro), v.L, v.q, gs);
            const std::string st = F(tot, "0.00"), sm = F(m, "0.00");
            T(1, riga) = v.nome;
            T(2, riga) = CellaScala(sd, 12 - (L(sd) + 1) % 2);
            T(3, riga) = CellaScala(v.testo_L, v.staffe ? 11 - (L(v.testo_L) + 1) % 3 : 11 - L(v.testo_L) % 2);
            T(4, riga) = CellaScala(sq, 12 - (L(sq) + 1) % 2);
            T(5, riga) = CellaScala(st, 11 - L(st) % 3);
            T(6, riga) = CellaScala(sm, 10 - L(sm) % 2);
            VoceComputoFerri c3;
            c3.Diametro = v.diametro;
            c3.Lunghezza = v.L;
            c3.LunghezzaTotale = tot;
            c3.Massa = m;
            voci3.push_back(c3);
        }
        tabella(T, R, 6, "2420;1500;1500;1500;1500;1500");
        fine_tabella();
    }
    massa += totali(voci3, " - Totali Ripartitori e Staffe");
    return massa;
}

}  // namespace dunor
