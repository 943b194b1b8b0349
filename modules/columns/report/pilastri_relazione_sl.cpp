// The limit-state report of the columns.
#include "modules/columns/report/pilastri_relazione_sl.h"

#include <algorithm>
#include <cmath>

#include "common/materials/materiali.h"
#include "common/report/legami_materiali.h"
#include "common/report/tabella_rtf.h"
#include "modules/columns/report/pilastri_relazione_ta.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

using celle_pilastri::Voce;
using celle_pilastri::Caratteri;
using celle_pilastri::SenzaSpazi;
using celle_pilastri::kVuota;
std::string F(double v, const char* p) { return rt::format_number(v, p); }
using celle_pilastri::Valore;
std::string unita(const char* blanks, const std::string& u, int k) {
    return std::string("{\\f1\\fs16") + blanks + rtf_escape(SenzaSpazi(u)) + "}" + std::to_string(k);
}
const std::string kCm2 = "{\\f1\\fs16 " + rtf_escape("[cm\xC2\xB2]") + "}6";
std::string esito(bool fallisce, int k_no, int k_si) {
    return fallisce ? "{\\f1\\cf6\\b\\fs18 Non Verificato}" + std::to_string(k_no)
                    : "{\\f1\\fs18 Verificato}" + std::to_string(k_si);
}
struct Unita {
    bool si;
    double div;
    std::string forza, momento;
    explicit Unita(const CorniceRelazione& c)
        : si(c.SistemaUniMis == "SI"),
          div(si ? 100 : 1000),
          forza(si ? "[kN]" : " [t]"),
          momento(si ? "[kN\xC2\xB7m]" : " [t\xC2\xB7m]") {}
};

}  // namespace

bool FallisceSLUPilastri(const StatoPilastrata& s, int i) {
    return Voce(s.GradoSicurezzaH, i) < 1 || Voce(s.GradoSicurezzaB, i) < 1 ||
           Voce(s.SforzoNormale, i) > Voce(s.SforzoUltimoLiv, i) ||
           std::fabs(Voce(s.Momento, i)) > std::fabs(Voce(s.MomentoUltimoLiv, i));
}

double LimiteRaraPilastri(const DatiPilastri& d, const MaterialiCalcolo& m) {
    return LimiteClsRaraRidotto(m, 1 - d.RiduzioneTensione / 100);
}
double LimiteQPPilastri(const DatiPilastri& d, const MaterialiCalcolo& m) {
    return LimiteClsQPRidotto(m, 1 - d.RiduzioneTensione / 100);
}

TabellaCelle CelleSollecitazioniSL(const StatoPilastrata& s, const CorniceRelazione& c) {
    const Unita U(c);
    TabellaCelle T;
    T.Colonne = 8;
    T.Righe = s.NumPiani + 2;
    T.Celle = {"{\\f1\\fs16\\b Piano}5",
               "{\\f1\\fs16 Sforzo N}3",
               "{\\f1\\fs16 Momento}3",
               "{\\f1\\fs16 A\\dn5\\fs12 c\\dn0\\b0 }8",
               "{\\f1\\fs16 A\\dn5\\fs12 f\\dn0\\b0 }8",
               "{\\f1\\fs16 Sezione}3",
               "{\\f1\\fs16 Armatura}2",
               "{\\f1\\fs16 Staffe}5",
               kVuota,
               unita("  ", U.forza, 6),
               unita("  ", U.momento, 4),
               kCm2,
               kCm2,
               "{\\f1\\fs16 " + rtf_escape("[cm\xC2\xB7" "cm]") + "}4",
               kVuota,
               kVuota};
    for (int i = 1; i <= s.NumPiani; ++i) {
        const std::string N = F(Voce(s.SforzoNormale, i) / U.div, "0.0"), M = F(Voce(s.Momento, i) / U.div, "0.0");
        const std::string An = F(Voce(s.AreaNecessaria, i), "0"), As = F(Voce(s.AreaArmatura, i), "0.0");
        const std::string sez =
            SenzaSpazi(rt::number_text(Voce(s.AltezzaSez, i)) + "x" + rt::number_text(Voce(s.BaseSez, i)));
        const std::string ferri = Voce(s.StringaFerri, i);
        const std::string staffe = Voce(s.StringaStaffe, i).empty() ? "\xE2\x80\x94" : Voce(s.StringaStaffe, i);
        T.Celle.push_back("{\\f1\\b " + std::to_string(i) + "}9");
        T.Celle.push_back(Valore(N, 7 - Caratteri(N) % 4));
        T.Celle.push_back(Valore(M, 8 - Caratteri(M) % 3));
        T.Celle.push_back(Valore(An, 9 - (Caratteri(An) + 4) % 5));
        T.Celle.push_back(Valore(As, 8 - Caratteri(As) % 3));
        T.Celle.push_back(Valore(sez, 6 - Caratteri(sez) % 4));
        T.Celle.push_back(Valore(ferri, 7 - Caratteri(ferri) % 3));
        T.Celle.push_back(Valore(staffe, 3));
    }
    return T;
}

TabellaCelle CelleVerificheSLU(const StatoPilastrata& s, const CorniceRelazione& c, int* fallimenti) {
    const Unita U(c);
    TabellaCelle T;
    T.Colonne = 9;
    T.Righe = s.NumPiani + 2;
    // Nine columns in the page's width: the cells are centred, one blank before each.
    T.Celle = {"{\\f1\\fs16\\b Piano}1",
               "{\\f1\\fs16 N\\dn5\\fs12 Sd\\dn0\\b0 }1",
               "{\\f1\\fs16 N\\dn5\\fs12 Rd\\dn0\\b0 }1",
               "{\\f1\\fs16 M\\dn5\\fs12 Sd\\dn0\\b0 }1",
               "{\\f1\\fs16 M\\dn5\\fs12 Rd\\dn0\\b0 }1",
               "{\\f1\\fs16 Coeff. Sic. h}1",
               "{\\f1\\fs16 Coeff. Sic. b}1",
               "{\\f2\\fs20 l\\f1\\fs16  / \\f2\\fs20 l\\f1\\dn5\\fs12 lim\\dn0\\b0 }1",
               "{\\f1\\fs16 Esito }1",
               kVuota,
               unita(" ", U.forza, 1),
               unita(" ", U.forza, 1),
               unita(" ", U.momento, 1),
               unita(" ", U.momento, 1),
               kVuota,
               kVuota,
               kVuota,
               kVuota};
    for (int i = 1; i <= s.NumPiani; ++i) {
        const double N = Voce(s.SforzoNormale, i), Nr = Voce(s.SforzoUltimoLiv, i);
        const double M = Voce(s.Momento, i), Mr = Voce(s.MomentoUltimoLiv, i);
        const double gh = Voce(s.GradoSicurezzaH, i), gb = Voce(s.GradoSicurezzaB, i);
        const std::string tN = F(N / U.div, "0.0"), tNr = F(Nr / U.div, "0.0"), tM = F(M / U.div, "0.0"),
                          tMr = F(Mr / U.div, "0.0");
        // The slenderness of the axis nearer its limit.
        const double lh = Voce(s.SnellezzaH, i), llh = Voce(s.SnellezzaLimH, i), lb = Voce(s.SnellezzaB, i),
                     llb = Voce(s.SnellezzaLimB, i);
        const bool asse_b = (llb > 0 ? lb / llb : 0) >= (llh > 0 ? lh / llh : 0);
        const std::string tl = F(asse_b ? lb : lh, "0.0") + " / " + F(asse_b ? llb : llh, "0.0");
        const bool fallisce = FallisceSLUPilastri(s, i);
        if (fallisce && fallimenti) ++*fallimenti;
        T.Celle.push_back("{\\f1\\b " + std::to_string(i) + "}1");
        T.Celle.push_back(Valore(tN, 1));
        T.Celle.push_back(Valore(tNr, 1, N > Nr));
        T.Celle.push_back(Valore(tM, 1));
        T.Celle.push_back(Valore(tMr, 1, std::fabs(M) > std::fabs(Mr)));
        T.Celle.push_back(Valore(F(gh, "0.00"), 1, gh < 1));
        T.Celle.push_back(Valore(F(gb, "0.00"), 1, gb < 1));
        T.Celle.push_back(Valore(tl, 1));
        T.Celle.push_back(esito(fallisce, 1, 1));
    }
    return T;
}

TabellaCelle CelleLimitazioneTensioni(const StatoPilastrata& s, const CorniceRelazione& c, double lim_rara,
                                      double lim_qp, int* fallimenti) {
    const Unita U(c);
    TabellaCelle T;
    T.Colonne = 6;
    T.Righe = s.NumPiani + 2;
    const std::string ut = "{\\f1\\fs16   " + rtf_escape(SenzaSpazi(c.UMForza + "/cm\xC2\xB2]")) + "}" + (U.si ? "4" : "3");
    T.Celle = {"{\\f1\\fs16\\b Piano}8",
               "{\\f1\\fs16  N\\dn5\\fs12 rara\\dn0\\b0 }9",
               "{\\f1\\fs16  N\\dn5\\fs12 q.perm\\dn0\\b0 }8",
               "{\\f2\\fs20  s\\f1\\dn5\\fs12 c,rara\\dn0\\b0 }8",
               "{\\f2\\fs20  s\\f1\\dn5\\fs12 c,q.perm\\dn0\\b0 }8",
               "{\\f1\\fs16  Esito }8",
               kVuota,
               unita("   ", U.forza, 8),
               unita("   ", U.forza, 8),
               ut,
               ut,
               kVuota};
    for (int i = 1; i <= s.NumPiani; ++i) {
        const double sr = Voce(s.SigmaCRara, i), sq = Voce(s.SigmaCQP, i);
        const std::string tr = F(Voce(s.SforzoRara, i) / U.div, "0.0"), tq = F(Voce(s.SforzoQP, i) / U.div, "0.0");
        const std::string tsr = F(sr, "0.0"), tsq = F(sq, "0.0");
        const bool fr = sr > lim_rara, fq = sq > lim_qp;
        if ((fr || fq) && fallimenti) ++*fallimenti;
        T.Celle.push_back("{\\f1\\fs18\\b " + std::to_string(i) + "}12");
        T.Celle.push_back(Valore(tr, 10 - Caratteri(tr) % 4));
        T.Celle.push_back(Valore(tq, 10 - Caratteri(tq) % 4));
        T.Celle.push_back(Valore(tsr, 11 - Caratteri(tsr) % 3, fr));
        T.Celle.push_back(Valore(tsq, 11 - Caratteri(tsq) % 3, fq));
        T.Celle.push_back(esito(fr || fq, 2, 7));
    }
    return T;
}

namespace {

void dati_sl(relazione::ScrittorePilastri& w) {
    const DatiPilastri& d = w.d;
    const StatoPilastrata& s = w.s;
    const MaterialiCalcolo& m = w.m;
    const auto titoletto = [&](const char* t) {
        w.grassetto(true);
        w.testo(t);
        w.acapo(1);
        w.grassetto(false);
    };
    w.dimensione(11);
    w.grassetto(true);
    w.testo("1.  DATI GEOMETRICI ED ELASTICI");
    w.acapo(2);
    titoletto(" Geometria");
    w.box.SetSelUnderline(false);
    w.geometria(true);
    titoletto(" Carichi al piano tipo");
    w.tab(550 - (w.si() ? 22 : 17));
    const char* formato = w.si() ? "0.00" : "0.000";
    const auto carico = [&](const std::string& prima, const char* g, const char* pg, const std::string& mezzo,
                            const char* pedice, double v, int acapi) {
        w.testo(prima);
        if (g) {
            w.simbolo(g);
            w.pedice(pg);
        }
        w.testo(mezzo);
        w.pedice(pedice);
        w.testo(")\t" + w.UForza() + " " + F(v / w.Divisore(), formato));
        w.acapo(acapi);
    };
    carico("Valore caratteristico fisso strutturale (", nullptr, "", "G", "1", s.G1k, 1);
    carico("Valore caratteristico fisso non strutturale (", nullptr, "", "G", "2", s.G2k, 1);
    carico("Valore caratteristico variabile (", nullptr, "", "Q", "k1", s.Qk, 2);
    carico("Valore di calcolo fisso strutturale (", "g", "G1", "\xC2\xB7G", "1", s.G1d, 1);
    carico("Valore di calcolo fisso non strutturale (", "g", "G2", "\xC2\xB7G", "2", s.G2d, 1);
    carico("Valore di calcolo variabile (", "g", "Q1", "\xC2\xB7Q", "k1", s.Qd, 2);
    titoletto(" Materiali");
    const int materiale = 550 - (w.si() ? 63 : 53);
    const auto resistenza = [&](int stop, const std::string& prima, const char* pedice, const std::string& v, int acapi) {
        if (stop > 0) w.tab(stop);
        w.simbolica(prima, nullptr, pedice, ")\t" + v);
        w.acapo(acapi);
    };
    w.riga(560, "Classe del calcestruzzo", "", d.ClasseCls);
    resistenza(materiale, "Resistenza caratteristica cubica (R", "ck",
               w.cornice.UMForza + "/cm\xC2\xB2] " + rt::number_text(m.Rck), 1);
    resistenza(0, "Resistenza caratteristica cilindrica (f", "ck", w.UTensione() + w.W(m.Fck), 1);
    resistenza(0, "Resistenza di calcolo del cls (f", "cd", w.UTensione() + w.W(m.Fcd), 1);
    resistenza(0, "Resistenza di calcolo ridotta (f", "cd rid", w.UTensione() + w.W(d.TensioneRidotta), 2);
    w.riga(560, "Tipo di acciaio", "", d.TipoAcciaio);
    resistenza(materiale, "Tensione caratteristica di snervamento (f", "yk", w.UTensione() + w.W(m.Fyk), 1);
    resistenza(0, "Resistenza di calcolo dell'acciaio (f", "yd", w.UTensione() + w.W(m.Fyd), 1);
    w.acapo(3);
}

void verifiche_sl(relazione::ScrittorePilastri& w) {
    const StatoPilastrata& s = w.s;
    const auto titoletto = [&](const char* t) {
        w.grassetto(true);
        w.testo(t);
        w.acapo(1);
        w.grassetto(false);
    };
    w.dimensione(11);
    w.grassetto(true);
    w.testo("2.  SOLLECITAZIONI E ARMATURE NEL PILASTRO");
    w.acapo(3);
    w.grassetto(false);
    w.tabella("Sollecitazioni e Armature", CelleSollecitazioniSL(s, w.cornice), "1240;1240;1240;1240;1240;1240;1240;1240");
    w.acapo(1);
    w.momenti_e_minimi();
    w.rilievi();
    w.acapo(1);
    w.grassetto(true);
    w.testo("  Verifica stato limite ultimo");
    w.acapo(1);
    w.testo("  (Rottura per aumento proporzionale dei carichi. M/N=cost)");
    w.acapo(2);
    w.grassetto(false);
    int fallimenti = 0;
    w.tabella("Verifiche allo SLU", CelleVerificheSLU(s, w.cornice, &fallimenti),
              "800;1150;1150;1150;1150;1100;1100;1350;1600");
    w.acapo(2);
    const double lr = LimiteRaraPilastri(w.d, w.m), lq = LimiteQPPilastri(w.d, w.m);
    w.tab(550 - (w.si() ? 63 : 53));
    titoletto("  Verifica Stato limite di limitazione delle tensioni");
    w.simbolica("Tensione limite per comb. di carico rara (", "s", "c,lim,Q", ")\t" + w.UTensione() + F(lr, "0.0"));
    w.acapo(1);
    w.simbolica("Tensione limite per comb. di carico quasi perman. (", "s", "c,lim,G",
                ")\t" + w.UTensione() + F(lq, "0.0 "));
    w.acapo(3);
    w.tabella("Verifica Stato limite di limitazione delle tensioni",
              CelleLimitazioneTensioni(s, w.cornice, lr, lq, &fallimenti), "1670;1650;1650;1650;1650;1650");
    w.fallimenti += fallimenti;
}

}  // namespace

EsitoRelazione CreaFileRTF_SL(platform::RichTextBox& box, const ContestoRelazionePilastri& c) {
    return relazione::ScriviRelazionePilastri(box, c, [](relazione::ScrittorePilastri& w) {
        w.sinistra();
        w.dimensione(11);
        w.grassetto(true);
        w.testo(" Normativa e metodo di calcolo");
        w.acapo(2);
        w.testo(std::string("Elaborazioni eseguite secondo le norme italiane ") +
                (w.m.Fyk == 4500 ? "(D.M. 17/01/2018)" : "(D.M. 14/9/2005)"));
        w.acapo(1);
        w.testo("col metodo semiprobabilistico agli Stati Limite.");
        w.acapo(3);
        w.schema();
        w.testo(" Diagrammi costitutivi dei materiali");
        w.acapo(2);
        w.grassetto(false);
        relazione::LegameCalcestruzzo(w, w.m);
        w.acapo(2);
        relazione::LegameAcciaio(w, w.m);
        w.acapo(3);
        dati_sl(w);
        verifiche_sl(w);
        w.acapo(1);
        w.tavola();
        w.acapo(3);
        w.dimensione(11);
        w.grassetto(true);
        w.testo("3.  COMPUTO MATERIALI ");
        w.acapo(2);
        w.computo([&] { w.testo("Calcestruzzo (classe " + w.d.ClasseCls + ")"); });
        if (w.s.SigmaCMaxTA > w.d.TensioneRidotta) ++w.fallimenti;
    });
}

EsitoRelazione CreaFileRTFPilastri(platform::RichTextBox& box, const ContestoRelazionePilastri& c) {
    return c.Dati && c.Dati->MetodoCalcolo == 1 ? CreaFileRTF_SL(box, c) : CreaFileRTF_TA(box, c);
}

}  // namespace dunor
