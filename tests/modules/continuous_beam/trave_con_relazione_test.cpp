// The calculation reports of the continuous beam, read back from the saved RTF: the numbers they
// print against the results they name, the failed checks, the pictures and the save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "tests/modules/continuous_beam/relazione_prova.h"

namespace dunor::test {
namespace {

// The paragraph of the box's document whose text holds `cosa`.
const platform::RichParagraph* paragrafo(const std::vector<platform::RichParagraph>& ps, const std::string& cosa) {
    for (const auto& p : ps) {
        std::string t;
        for (const auto& r : p.runs) t += r.text;
        if (t.find(cosa) != std::string::npos) return &p;
    }
    return nullptr;
}

bool rosso(const platform::RichParagraph& p) {
    for (const auto& r : p.runs)
        if (r.kind == platform::RichRun::Kind::Text && !r.text.empty() && r.format.color != 0x0000FF) return false;
    return true;
}
bool nero(const platform::RichParagraph& p) {
    for (const auto& r : p.runs)
        if (r.kind == platform::RichRun::Kind::Text && r.format.color != 0) return false;
    return true;
}

int immagini(const platform::RichTextBox& box) {
    int k = 0;
    for (const auto& p : box.document().paragraphs())
        for (const auto& r : p.runs) k += r.kind == platform::RichRun::Kind::Picture ? 1 : 0;
    return k;
}

TEST_F(Relazioni, LimitStateReportPrintsTheResultsItNames) {
    esegui(TraveTreCampate(true));
    const int s = r.CampataPassoMin;
    r.ArmPareteSx[z(s)] = r.ArmPareteDx[z(s)] = "4\xC3\xB8" "12";
    ASSERT_TRUE(platform::Clipboard::SetText("testo dell'utente"));
    FinestraRelazione f;
    const EsitoRelazione e = CreaFileRTF_SL(f.RTBox, c);
    ASSERT_TRUE(e.Salvata);
    EXPECT_EQ(e.FileRelazione, "trave.a.rtf");
    EXPECT_TRUE(std::filesystem::exists(lavori / "Doc" / "trave.a.rtf"));
    EXPECT_EQ(platform::Clipboard::GetText().value_or(""), "testo dell'utente");
    EXPECT_TRUE(e.ImmaginiMancanti.empty());
    EXPECT_EQ(immagini(f.RTBox), 3);

    const std::string t = letta(e);
    for (const char* atteso :
         {"Committente: \tComune di Prova", "Codice di calcolo:\tSoftware Dunor v. ", "RELAZIONE DI CALCOLO",
          "TRAVE CONTINUA IN C.A. ", "(D.M. 17/01/2018)", "trave continua su 4 appoggi",
          "1.  DATI GEOMETRICI ED ELASTICI", "2.  CARATTERISTICHE DELLE SOLLECITAZIONI",
          "3.  VERIFICA SEZIONI MAGGIORMENTE SOLLECITATE", "4.  COMPUTO MATERIALI", "Il Tecnico",
          "( Studio Alfa )", "______________, 15 marzo 2024"})
        EXPECT_NE(t.find(atteso), std::string::npos) << atteso;
    // The project where it is on this system, not as the program keeps its folder ("C:\Dunor\").
    EXPECT_NE(t.find("Posizione file:\t" + (lavori / "trave.a.trc").string() + "\r\n"), std::string::npos) << t;

    const int sm = r.CampataMomentoMax;
    EXPECT_NE(t.find("Momento massimo positivo (campata " + std::to_string(sm) + ")\t[kg\xC2\xB7m] " +
                     n(r.MomentoMaxCampate, "0.0")),
              std::string::npos);
    EXPECT_NE(t.find("Momento massimo negativo (appoggio " + r.Trave.NomeAppoggio[z(r.AppoggioMomentoMax)] +
                     ")\t[kg\xC2\xB7m] " + n(-r.MomentoMaxAppoggi, "0.0")),
              std::string::npos);
    EXPECT_NE(t.find("Taglio massimo (appoggio " + r.Trave.NomeAppoggio[z(r.AppoggioTaglioMax)] + ")\t[kg] " +
                     n(r.TaglioMax, "0.0")),
              std::string::npos);
    EXPECT_NE(t.find("Armatura necessaria inferiore\t[cm\xC2\xB2] " + n(r.ArmNecCampataMax, "0.0") + " (" +
                     r.TestoArmInfCampata[z(sm)] + ")"),
              std::string::npos);
    EXPECT_NE(t.find("[cm] " + n(r.AsseNeutroCampata, "0.0")), std::string::npos);
    // Four 12 mm side bars: two on each face.
    EXPECT_NE(t.find("Armatura ferri di parete\t[cm\xC2\xB2] " + n(AreaFerri("4\xC3\xB8" "12"), "0.0") +
                     " (2+2\xC3\xB8" "12)"),
              std::string::npos);
    EXPECT_NE(t.find("(\xC3\xB8" "8/20 cm)"), std::string::npos);
    // The service lines with the span ratios of all the span's loads.
    const double M = r.MomentoMaxCampate * r.Trave.CoeffRaraCampata[z(sm)];
    EXPECT_NE(t.find("Momento massimo per comb. rara\t[kg\xC2\xB7m] " + n(M, "0.0")), std::string::npos);
    const int j = r.CampataFrecciaMax;
    EXPECT_NE(t.find("Abbassamento max per comb. quasi perm. (camp." + std::to_string(j) + ")\t[mm] " +
                     n(r.FrecciaMax * r.Trave.CoeffQPCampata[z(j)], "0.00") + " < 20,00"),
              std::string::npos);
    EXPECT_NE(t.find("Armatura (B450C)\t[kg] 202"), std::string::npos);
    double V = 0;
    for (int i = 0; i <= r.n + 1; ++i) V += r.Trave.campata(i).LuceCampata * r.AreaSezione[z(i)];
    EXPECT_NE(t.find("Calcestruzzo (classe C25/30)\t[m\xC2\xB3] " + n(V, "0.00")), std::string::npos);
    EXPECT_NE(t.find("Incidenza peso armatura sul volume cls\t[kg/m\xC2\xB3] " + n(201.3 / V, "0.00")),
              std::string::npos);

    // The load-code legend: code 1 always, then the codes used, in list order.
    const auto leg = t.find("Rif. codici carico:");
    ASSERT_NE(leg, std::string::npos);
    const auto p1 = t.find("1\t carico permanente", leg), p2 = t.find("2\t var. cat. A", leg),
               p3 = t.find("3\t var. cat. B uffici", leg);
    EXPECT_TRUE(p1 < p2 && p2 < p3 && p3 != std::string::npos);
    EXPECT_EQ(t.find("4\t var. cat. C", leg), std::string::npos);

    // The tables numbered without gaps.
    std::regex tab("Tab\\. ([0-9]+) - ");
    int atteso = 1;
    for (std::sregex_iterator it(t.begin(), t.end(), tab), fine; it != fine; ++it)
        EXPECT_EQ(std::stoi((*it)[1]), atteso++);
    EXPECT_GE(atteso, 14);
    EXPECT_EQ(e.Fallimenti, 0);
    EXPECT_TRUE(e.Messaggi.empty());
}

TEST_F(Relazioni, OnlyTheFailingLineIsMarkedAndOneWarningFollows) {
    esegui(TraveTreCampate(true));
    r.SigCRaraCampata = 1e5;        // the span's concrete stress above its limit
    r.AperturaFessFreqCampata = 9;  // and a crack width, were the section cracked
    r.MomentoFessFreqCampata = 0;
    FinestraRelazione f;
    const EsitoRelazione e = CreaFileRTF_SL(f.RTBox, c);
    ASSERT_TRUE(e.Salvata);
    EXPECT_EQ(e.Fallimenti, 2);
    ASSERT_EQ(e.Messaggi.size(), 1u);
    EXPECT_EQ(e.Messaggi[0], "Una o più verifiche non sono soddisfatte!");
    const auto ps = f.RTBox.document().paragraphs();
    const std::string sc = "Tensione nel cls per comb. rara (";
    // The support's group passes; the span's is the second.
    const platform::RichParagraph* cattiva = nullptr;
    int visti = 0;
    for (const auto& p : ps) {
        std::string tx;
        for (const auto& rr : p.runs) tx += rr.text;
        if (tx.find(sc) != std::string::npos && ++visti == 2) cattiva = &p;
    }
    ASSERT_NE(cattiva, nullptr);
    EXPECT_TRUE(rosso(*cattiva));
    const std::string t = letta(e);
    EXPECT_NE(t.find(n(1e5, "0.0") + " > "), std::string::npos);
    EXPECT_TRUE(nero(*paragrafo(ps, "Abbassamento max per comb. rara")));
    EXPECT_TRUE(nero(*paragrafo(ps, "Calcestruzzo (classe")));
    EXPECT_TRUE(rosso(*paragrafo(ps, "Ampiezza delle fessure per comb. freq.")));

    ui.accept_ok_only_messages(true);
    MostraEsitoRelazione(e, "Trave Continua");
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, "Una o più verifiche non sono soddisfatte!");
}

struct CasoServizio {
    const char* nome;
    double MomentoMaxAppoggi;
    int Muratura;
    double MfQP, WQP;  // cracking moment and crack width of the span's quasi-permanent combination
    std::vector<std::string> presenti, assenti;
};

void PrintTo(const CasoServizio& k, std::ostream* os) { *os << k.nome; }

class Servizio : public Relazioni, public ::testing::WithParamInterface<CasoServizio> {};

TEST_P(Servizio, LinesFollowTheValues) {
    const CasoServizio& k = GetParam();
    esegui(TraveTreCampate(true));
    if (k.MomentoMaxAppoggi >= 0) r.MomentoMaxAppoggi = k.MomentoMaxAppoggi;
    c.Muratura = k.Muratura;
    r.MomentoFessQPCampata = k.MfQP;
    r.AperturaFessQPCampata = k.WQP;
    FinestraRelazione f;
    const EsitoRelazione e = CreaFileRTF_SL(f.RTBox, c);
    const std::string t = letta(e);
    for (const auto& s : k.presenti) EXPECT_NE(t.find(s), std::string::npos) << k.nome << ": " << s;
    for (const auto& s : k.assenti) EXPECT_EQ(t.find(s), std::string::npos) << k.nome << ": " << s;
    EXPECT_EQ(e.Fallimenti, 0) << k.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Servizio,
    ::testing::Values(
        CasoServizio{"senza_momento_appoggio", 0, 0, 0, 0.1, {"Momento massimo positivo", "Taglio massimo"},
                     {"Momento massimo negativo", "Sez. appoggio"}},
        CasoServizio{"muratura", -1, 1, 0, 0.1, {" < 10,00", "Sez. appoggio"}, {" < 20,00"}},
        CasoServizio{"fessurata_senza_ampiezza", -1, 0, 0, 0, {"Momento di fessurazione per comb. q. perm."},
                     {"Ampiezza delle fessure per comb. q. perm."}},
        CasoServizio{"non_fessurata", -1, 0, 1e7, 0.1, {"Trave non fessurata.", " > "},
                     {"Ampiezza delle fessure per comb. q. perm."}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Relazioni, AMissingPictureIsNamedAndTheRestIsWritten) {
    esegui(TraveTreCampate(true));
    std::filesystem::remove(lavori / "Img" / "trave.a_DiagMom.bmp");
    FinestraRelazione f;
    const EsitoRelazione e = CreaFileRTF_SL(f.RTBox, c);
    ASSERT_TRUE(e.Salvata);
    ASSERT_EQ(e.ImmaginiMancanti, std::vector<std::string>{"trave.a_DiagMom.bmp"});
    EXPECT_EQ(immagini(f.RTBox), 2);
    ASSERT_EQ(e.Messaggi.size(), 1u);
    EXPECT_NE(e.Messaggi[0].find((lavori / "Img" / "trave.a_DiagMom.bmp").string()), std::string::npos) << e.Messaggi[0];
    const std::string t = letta(e);
    EXPECT_NE(t.find("4.  COMPUTO MATERIALI"), std::string::npos);
    EXPECT_NE(t.find("( Studio Alfa )"), std::string::npos);
}

TEST_F(Relazioni, AFailedSaveIsToldAndNoReportIsCurrent) {
    esegui(TraveTreCampate(true));
    FinestraRelazione f;
    // A report that cannot be replaced (read-only) is kept as it was.
    ASSERT_TRUE(CreaFileRTF_SL(f.RTBox, c).Salvata);
    const auto file = lavori / "Doc" / "trave.a.rtf";
    const auto prima = std::filesystem::file_size(file);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    r.MomentoMaxCampate += 1000;
    EsitoRelazione e = CreaFileRTF_SL(f.RTBox, c);
    EXPECT_FALSE(e.Salvata);
    EXPECT_EQ(e.FileRelazione, "");
    ASSERT_FALSE(e.Messaggi.empty());
    EXPECT_NE(e.Messaggi[0].find("Impossibile salvare la relazione"), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(file), prima);
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);

    // No "\Doc" folder.
    std::filesystem::remove_all(lavori / "Doc");
    e = CreaFileRTF_SL(f.RTBox, c);
    EXPECT_FALSE(e.Salvata);
    EXPECT_EQ(e.FileRelazione, "");
    ASSERT_FALSE(e.Messaggi.empty());
    EXPECT_NE(e.Messaggi[0].find((lavori / "Doc" / "trave.a.rtf").string()), std::string::npos) << e.Messaggi[0];
    EXPECT_NE(f.RTBox.Text().find("4.  COMPUTO MATERIALI"), std::string::npos);
}

// The writers print the context they are given: the program's own settings, however wrong, change
// nothing in the file, and the writers leave them as they were (the current report included).
TEST_F(Relazioni, TheReportTakesItsContextNotTheProgramsSettings) {
    for (bool sl : {true, false}) {
        SCOPED_TRACE(sl ? "S.L." : "T.A.");
        Armature.NumFerri = Armature.NumStaffe = 0;
        esegui(TraveTreCampate(sl));
        c.SistemaUniMis = "SI";
        c.UMForza = "[daN";
        c.TitoloModulo = "TRAVE DI PROVA";
        c.MaterialiProgetto.Rck = 350;
        const auto file = lavori / "Doc" / "trave.a.rtf";
        auto scritta = [&] {
            FinestraRelazione f;
            const EsitoRelazione e = CreaFileRTF(f.RTBox, c);
            EXPECT_TRUE(e.Salvata);
            EXPECT_EQ(e.FileRelazione, "trave.a.rtf");
            std::ifstream in(file, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        const std::string prima = scritta();

        Unita.SistemaUniMis = "ST";
        Unita.UMForza = "[lb";
        Percorsi.PercorsoLavori = "C:\\Altrove";
        Percorsi.NomeFile = "progetto_errato.trc";
        Percorsi.NomeFileBase = "progetto_errato";
        Percorsi.FileRelazione = "vecchia.rtf";
        Relazione.StampaIntest = 0;
        Relazione.Committente = "Committente Errato";
        Relazione.Intestazione = "Ing. Errato - Ovunque";
        Relazione.MargineRelazione = 100;
        Relazione.FontMatematico = Relazione.FontSimboli = Relazione.FontSimboli2 = "Wingdings";
        Modulo.IndiceModulo = 2;
        Modulo.TitoloModulo[2] = "ALTRO MODULO";
        Materiali = MaterialiCalcolo{};
        Materiali.Rck = 111;
        Materiali.ClasseCls = "C12/15";
        EXPECT_EQ(scritta(), prima);

        FinestraRelazione g;
        std::string errore;
        ASSERT_TRUE(g.RTBox.LoadFile(file.string(), &errore)) << errore;
        const std::string t = g.RTBox.Text();
        for (const std::string& atteso :
             {std::string("Committente: \tComune di Prova"), std::string("Progettista: \tStudio Alfa - Milano"),
              "Posizione file:\t" + (lavori / "trave.a.trc").string(), std::string("TRAVE DI PROVA IN C.A. "),
              std::string("( Studio Alfa )"), std::string("[daN/cm\xC2\xB2]"),
              std::string(sl ? "[daN/cm\xC2\xB2]350" : "[daN/cm\xC2\xB2] 350"), "Classe del calcestruzzo\t" + c.MaterialiProgetto.ClasseCls})
            EXPECT_NE(t.find(atteso), std::string::npos) << atteso;
        for (const char* estraneo : {"[lb", "Errato", "Altrove", "ALTRO MODULO", "C12/15", "progetto_errato"})
            EXPECT_EQ(t.find(estraneo), std::string::npos) << estraneo;

        EXPECT_EQ(Unita.UMForza, "[lb");
        EXPECT_EQ(Percorsi.FileRelazione, "vecchia.rtf");
        EXPECT_EQ(Percorsi.NomeFile, "progetto_errato.trc");
        EXPECT_EQ(Relazione.Committente, "Committente Errato");
        EXPECT_EQ(Relazione.MargineRelazione, 100);
        EXPECT_EQ(Relazione.FontMatematico, "Wingdings");
        EXPECT_EQ(Modulo.TitoloModulo[2], "ALTRO MODULO");
        EXPECT_EQ(Materiali.Rck, 111);
        EXPECT_EQ(Materiali.ClasseCls, "C12/15");
        PreparaMateriali();
    }
}

TEST(NomeRelazione, OnlyTheExtensionIsReplaced) {
    EXPECT_EQ(NomeFileRelazione("trave.a.trc"), "trave.a.rtf");
    EXPECT_EQ(NomeFileRelazione("trave.b.trc"), "trave.b.rtf");
    EXPECT_EQ(NomeFileRelazione("trave"), "trave.rtf");
    EXPECT_EQ(NomeFileRelazione("Senza Nome"), "Senza Nome.rtf");
    EXPECT_EQ(DataItaliana(3, 12, 2026), "03 dicembre 2026");
}

TEST_F(Relazioni, SideBarCountIsSplitWhole) {
    esegui(TraveTreCampate(true));
    const int s = r.CampataPassoMin;
    r.ArmPareteSx[z(s)] = r.ArmPareteDx[z(s)] = "12\xC3\xB8" "12";
    FinestraRelazione f;
    const std::string t = letta(CreaFileRTF_SL(f.RTBox, c));
    EXPECT_NE(t.find("(6+6\xC3\xB8" "12)"), std::string::npos);
}

TEST_F(Relazioni, AllowableStressReport) {
    Trave tr = TraveTreCampate(false);
    tr.d.NumCarDistr = {0, 0, 0, 0, 0};
    tr.d.Copriferro = 2.5;
    esegui(tr);
    r.AreaParetiMax = 0;
    c.MaterialiProgetto.Copriferro = 2.5;
    r.SigmaFeCampata = 1e4;  // above the allowable 2600
    FinestraRelazione f;
    const EsitoRelazione e = CreaFileRTF_TA(f.RTBox, c);
    ASSERT_TRUE(e.Salvata);
    EXPECT_EQ(e.Fallimenti, 1);
    const std::string t = letta(e);
    for (const char* atteso :
         {"Tensioni Ammissibili.", "Copriferro\t[cm] 2,5", "3.  MASSIME SOLLECITAZIONI E ARMATURE",
          "Armatura massima ferri di parete\t[cm\xC2\xB2] 0,0", "Valori delle azioni - Forze concentrate",
          "Valori delle azioni - Momenti", "( Studio Alfa )"})
        EXPECT_NE(t.find(atteso), std::string::npos) << atteso;
    EXPECT_EQ(t.find("Carichi distribuiti"), std::string::npos);
    EXPECT_EQ(t.find("Rif. codici carico"), std::string::npos);
    EXPECT_NE(t.find("Tensione massima nel ferro (campata " + std::to_string(r.CampataMomentoMax) + ")\t[kg/cm\xC2\xB2] " +
                     n(1e4, "0.0")),
              std::string::npos);
    EXPECT_NE(t.find("Momento massimo negativo (appoggio " + std::to_string(r.AppoggioMomentoMax) + ")"),
              std::string::npos);
    EXPECT_TRUE(rosso(*paragrafo(f.RTBox.document().paragraphs(), "Tensione massima nel ferro (campata")));

    c.MaterialiProgetto.Copriferro = 3;
    const std::string t3 = letta(CreaFileRTF_TA(f.RTBox, c));
    EXPECT_NE(t3.find("Copriferro\t[cm] 3\r\n"), std::string::npos);

    // Inputs as typed: a cover of 2,25 cm and a τc0 of 5,33 were "2,3" and "5,3".
    c.MaterialiProgetto.Copriferro = 2.25;
    c.MaterialiProgetto.TauC0 = 5.33;
    const std::string t4 = letta(CreaFileRTF_TA(f.RTBox, c));
    for (const char* atteso : {"Copriferro\t[cm] 2,25\r\n", "Tensione tang. minima da taglio\t[kg/cm\xC2\xB2] 5,33\r\n"})
        EXPECT_NE(t4.find(atteso), std::string::npos) << atteso;
}

}  // namespace
}  // namespace dunor::test

namespace dunor::test {
namespace {

// The frame's layout: the box wraps its lines MargineRelazione inside its right edge (the box's
// margin, not the saved document's) and the ruler beside it gets its line down its edge.
TEST_F(Relazioni, TheBoxTakesItsMarginAndTheRulerItsLine) {
    esegui(TraveTreCampate(true));
    struct Finestra : platform::Form {
        Finestra() : platform::Form("TraveCon") {
            RTBox.Move(0, 0, 11400, 8000);
            PicLef.Move(0, 0, 300, 8000);
        }
        platform::RichTextBox RTBox{*this, "RTBox"};
        platform::PictureBox PicLef{*this, "PicLef"};
    } f;
    c.MargineRelazione = 680;
    c.Righello = &f.PicLef;
    const EsitoRelazione e = CreaFileRTF_SL(f.RTBox, c);
    ASSERT_TRUE(e.Salvata);
    EXPECT_DOUBLE_EQ(f.RTBox.RightMargin(), f.RTBox.width_twips() - 680);
    EXPECT_EQ(f.RTBox.TextRTF().find("\\ri"), std::string::npos);
    const auto& ops = f.PicLef.ops();
    ASSERT_EQ(ops.size(), 1u);
    const auto* l = std::get_if<platform::LineOp>(&ops[0]);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->x1, l->x2);
    EXPECT_NEAR(l->x1, f.PicLef.scale_width(), f.PicLef.scale_x(1, platform::ScaleMode::Pixels, platform::ScaleMode::User) + 1e-9);
    EXPECT_DOUBLE_EQ(l->y2 - l->y1, f.PicLef.scale_height());
    // A second report draws it anew, not once more.
    (void)CreaFileRTF_SL(f.RTBox, c);
    EXPECT_EQ(f.PicLef.ops().size(), 1u);
}

}  // namespace
}  // namespace dunor::test
