// The allowable-stress report of the columns.
#include "modules/columns/report/pilastri_relazione_ta.h"

#include <algorithm>

#include "common/report/tabella_rtf.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }
using celle_pilastri::Caratteri;
using celle_pilastri::SenzaSpazi;
using celle_pilastri::kVuota;
std::string F(double v, const char* p) { return rt::format_number(v, p); }

}  // namespace

TabellaCelle CelleSollecitazioniTA(const DatiPilastri& d, const StatoPilastrata& s, const CorniceRelazione& c,
                                   int* fallimenti) {
    const bool si = c.SistemaUniMis == "SI";
    const double div = si ? 100 : 1000;
    TabellaCelle T;
    T.Colonne = 8;
    T.Righe = s.NumPiani + 2;
    T.Celle = {"{\\f1\\fs16\\b Piano}5",
               "{\\f1\\fs16 Sforzo N}3",
               "{\\f1\\fs16 A\\dn5\\fs12 c\\dn0\\b0}8",
               "{\\f1\\fs16 A\\dn5\\fs12 f\\dn0\\b0}8",
               "{\\f1\\fs16 Sezione}3",
               "{\\f1\\fs16 Armatura}2",
               "{\\f1\\fs16 Staffe}5",
               "{\\f2\\fs20 s\\f1\\dn5\\fs12 c\\dn0\\b0 }8",
               kVuota,
               "{\\f1\\fs16 " + SenzaSpazi(si ? "[kN]" : " [t]") + "}7",
               "{\\f1\\fs16 " + rtf_escape("[cm\xC2\xB2]") + "}6",
               "{\\f1\\fs16 " + rtf_escape("[cm\xC2\xB2]") + "}6",
               "{\\f1\\fs16 " + rtf_escape("[cm\xC2\xB7" "cm]") + "}4",
               kVuota,
               kVuota,
               "{\\f1\\fs16 " + rtf_escape(SenzaSpazi(c.UMForza) + "/cm\xC2\xB2]") + "}2"};
    for (int i = 1; i <= s.NumPiani; ++i) {
        const std::string N = F(s.SforzoNormale[u(i)] / div, "0.0"), Ac = F(s.AreaCls[u(i)], "0"),
                          As = F(s.AreaArmatura[u(i)], "0.0");
        const std::string sez = SenzaSpazi(rt::number_text(s.AltezzaSez[u(i)]) + "x" + rt::number_text(s.BaseSez[u(i)]));
        const std::string ferri = s.StringaFerri[u(i)], staffe = s.StringaStaffe[u(i)].empty() ? "\xE2\x80\x94" : s.StringaStaffe[u(i)];
        const std::string sc = F(s.SigmaC[u(i)], "#0.0");
        const bool fallisce = s.SigmaC[u(i)] > d.SigmaCAmm;
        if (fallisce && fallimenti) ++*fallimenti;
        T.Celle.push_back("{\\f1\\b " + std::to_string(i) + "}9");
        T.Celle.push_back(celle_pilastri::Valore(N, 7 - Caratteri(N) % 4));
        T.Celle.push_back(celle_pilastri::Valore(Ac, 7 - Caratteri(Ac) % 3));
        T.Celle.push_back(celle_pilastri::Valore(As, 7 - Caratteri(As) % 3));
        T.Celle.push_back(celle_pilastri::Valore(sez, 6 - Caratteri(sez) % 4));
        T.Celle.push_back(celle_pilastri::Valore(ferri, 7 - Caratteri(ferri) % 3));
        T.Celle.push_back(celle_pilastri::Valore(staffe, 3));
        T.Celle.push_back(celle_pilastri::Valore(sc, 7 - Caratteri(sc) % 3, fallisce));
    }
    return T;
}

EsitoRelazione CreaFileRTF_TA(platform::RichTextBox& box, const ContestoRelazionePilastri& c) {
    return relazione::ScriviRelazionePilastri(box, c, [](relazione::ScrittorePilastri& w) {
        const DatiPilastri& d = w.d;
        const StatoPilastrata& s = w.s;
        w.sinistra();
        w.dimensione(11);
        w.grassetto(true);
        w.testo(" Metodo di calcolo e verifica");
        w.acapo(2);
        w.testo("Tensioni Ammissibili.");
        w.acapo(3);
        w.schema();
        w.testo("1.  DATI GEOMETRICI ED ELASTICI");
        w.acapo(2);
        w.grassetto(false);
        w.geometria(false);
        const int forza = 550 - (w.si() ? 24 : 17), tensione = 550 - (w.si() ? 62 : 58);
        w.riga(forza, "Sforzo normale al piano tipo", w.UForza(), F((s.G1k + s.G2k + s.Qk) / w.Divisore(), " 0.0"));
        w.riga(560, "Tipo di acciaio", "", d.TipoAcciaio);
        const auto sollecitazione = [&](int stop, const std::string& prima, const char* lettera, const char* pedice,
                                        const std::string& valore) {
            if (stop > 0) w.tab(stop);
            w.simbolica(prima, lettera, pedice, ")\t" + w.UTensione() + valore);
            w.acapo(1);
        };
        sollecitazione(tensione, "Tensione ammissibile dell'acciaio (", "s", "f", F(d.SigmaFeAmm, "0"));
        w.riga(560, "Classe del calcestruzzo", "", d.ClasseCls);
        sollecitazione(tensione, "Resistenza caratteristica cubica (R", nullptr, "ck", F(d.Rck, "0"));
        sollecitazione(0, "Tensione ammissibile del cls (", "s", "c", w.W(d.SigmaCAmm));
        sollecitazione(0, "Tensione amm. ridotta del cls (", "s", "c,rid", w.W(d.TensioneRidotta));
        sollecitazione(0, "Tensione tang. minima da taglio (", "t", "c0", F(d.TauC0, "0.0"));
        sollecitazione(0, "Tensione tang. massima da taglio (", "t", "c1", F(d.TauC1, "0.0"));
        sollecitazione(0, "Tensione tang. da taglio e torsione (", "t", "c2", F(d.TauTorsione, "0.0"));
        w.riga(560, "Coeff. di omogeneizzazione", "", F(d.CoeffOmog, "#"));
        w.acapo(3);
        w.grassetto(true);
        w.testo("2.  SOLLECITAZIONI E ARMATURE NEL PILASTRO");
        w.acapo(4);
        w.grassetto(false);
        int fallimenti = 0;
        w.tabella("Sollecitazioni e Armature", CelleSollecitazioniTA(d, s, w.cornice, &fallimenti),
                  "1240;1240;1240;1240;1240;1240;1240;1240");
        w.fallimenti += fallimenti;
        w.acapo(1);
        w.momenti_e_minimi();
        w.rilievi();
        w.tavola();
        w.dimensione(11);
        w.acapo(1);
        w.grassetto(true);
        w.testo("3.  COMPUTO MATERIALI ");
        w.acapo(2);
        w.computo([&] {
            w.testo("Calcestruzzo (R");
            w.pedice("ck");
            w.testo("=" + rt::number_text(d.Rck) + ")");
        });
    });
}

}  // namespace dunor
