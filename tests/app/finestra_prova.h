#pragma once
// Calculation windows of the tests: they meet the contract with a small data record of their
// own (a span, a name, a count), record every member the main window calls on them, and set
// DatiModificati from their inputs as a module window does.
#include <string>
#include <vector>

#include "app/avvio.h"
#include "app/dunor.h"
#include "app/registro_finestre.h"
#include "common/comandi.h"
#include "common/finestra_calcolo.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/tabella_moduli.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"

namespace dunor::testing {

struct DatiProva {
    double luce = 5;             // [m]
    std::string nome = "Trave";  // a text line of the project
    int campate = 1;
};

// The calls the main window made on the test windows, in order ("Chiudi", "CosaFare:Nuovo" …).
inline std::vector<std::string>& chiamate() {
    static std::vector<std::string> c;
    return c;
}

// The members every window has.
class FinestraBase : public FinestraCalcolo {
public:
    FinestraBase(platform::MdiForm& p, std::string nome, int modulo) : FinestraCalcolo(p, std::move(nome), modulo) {
        TXT_Dati.on(&platform::TextBox::Change, [](int) {
            if (Modulo.FormCaricato) Modulo.DatiModificati = true;
        });
    }
    void CosaFare() override {
        chiamate().push_back("CosaFare:" + Tag());
        if (Tag() == "Nuovo") {
            DatiIniziali();
            LeggiDefault();
            MostraDati();
        }
    }
    void Esegui() override {
        chiamate().push_back("Esegui");
        AttivaMenuRisultati();
    }
    void Chiudi() override {
        chiamate().push_back("Chiudi");
        FinestraCalcolo::Chiudi();
    }
    void ScritturaDati(rt::TextFileWriter& f) override {
        f.write_number(dati.luce);
        f.write_line(dati.nome);
        f.write_number(dati.campate);
    }
    void SalvaConfigModulo(rt::TextFileWriter& f) override {
        f.write_number(OpzioniModulo.OpzFiMinPrinc);
        f.write_number(OpzioniModulo.OpzPassoMinStaf);
    }
    void LeggiConfigModulo(rt::TextFileReader& f) override {
        chiamate().push_back("LeggiConfigModulo");
        OpzioniModulo.OpzFiMinPrinc = f.read_decimal();
        OpzioniModulo.OpzPassoMinStaf = f.read_decimal();
    }
    void AggiornaUniMis() override { chiamate().push_back("AggiornaUniMis"); }
    void Esegui_Dis_e_Dxf() override { chiamate().push_back("Esegui_Dis_e_Dxf"); }
    void Cls() override { chiamate().push_back("Cls"); }
    void LetturaDati(rt::TextFileReader& f) override {
        DatiProva d;
        d.luce = f.read_decimal();
        d.nome = f.read_line();
        d.campate = static_cast<int>(f.read_decimal());
        dati = d;
    }
    void DatiIniziali() override { dati = {}; }
    std::function<void()> CopiaDati() override { return CopiaDi(dati); }
    void MostraDati() override {
        caricato_in_mostra = Modulo.FormCaricato;
        TXT_Dati[0].SetText(rt_testo(dati.luce));
        TXT_Dati[1].SetText(dati.nome);
        TXT_Dati[2].SetText(std::to_string(dati.campate));
    }
    // What a user typing into the boxes does to the data.
    void prendi_dati() {
        dati.luce = std::stod(TXT_Dati[0].Text());
        dati.nome = TXT_Dati[1].Text();
        dati.campate = std::stoi(TXT_Dati[2].Text());
    }

    DatiProva dati;
    bool caricato_in_mostra = true;  // FormCaricato while MostraDati ran
    platform::ControlArray<platform::TextBox> TXT_Dati{*this, "TXT_Dati", 0, 2};

private:
    static std::string rt_testo(double v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }
};

// A window with every member that some windows lack.
class FinestraCompleta final : public FinestraBase,
                               public ConOpzioneMetodo,
                               public ConOpzioneTensioni,
                               public ConOpzioneCarichi,
                               public ConAnalisiCarichi,
                               public ConAnteprima,
                               public ConDisabilitaTasti,
                               public ConAggiornaValori,
                               public ConSalvaConfigFerri {
public:
    using FinestraBase::FinestraBase;
    void OpzioneMetodo() override { chiamate().push_back("OpzioneMetodo"); }
    void OpzioneTensioni() override { chiamate().push_back("OpzioneTensioni"); }
    void OpzioneCarichi() override { chiamate().push_back("OpzioneCarichi"); }
    void AnalisiCarichi(const std::string& a) override { chiamate().push_back("AnalisiCarichi:" + a); }
    void Anteprima() override { chiamate().push_back("Anteprima"); }
    void Disabilita_Tasti() override { chiamate().push_back("Disabilita_Tasti"); }
    void AggiornaValori(const std::string& t, int i) override {
        chiamate().push_back("AggiornaValori:" + t + std::to_string(i));
    }
    void SalvaConfigFerri(rt::TextFileWriter& f) override {
        f.write_line("ferri");
        f.write_number(dati.campate);
    }
};

// A window with only the members every window has (as the steel windows).
class FinestraMinima final : public FinestraBase {
public:
    using FinestraBase::FinestraBase;
};

// Registers a test window for a module, under the module table's window name.
template <class W>
void registra(int modulo) {
    RegistraFinestra(modulo, [modulo](platform::MdiForm& p) {
        return std::make_unique<W>(p, RigaTabellaModuli(modulo).finestra, modulo);
    });
}

}  // namespace dunor::testing
