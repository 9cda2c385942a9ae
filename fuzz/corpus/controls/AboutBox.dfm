object AboutBox: TForm
  Left = 300
  Top = 200
  BorderStyle = bsDialog
  Caption = 'About IDE5'
  ClientHeight = 170
  ClientWidth = 300
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  object Panel1: TPanel
    Left = 8
    Top = 8
    Width = 284
    Height = 120
    BevelOuter = bvLowered
    TabOrder = 0
    object ProductLabel: TLabel
      Left = 16
      Top = 12
      Caption = 'IDE5'
      Font.Height = -19
      Font.Style = [fsBold]
    end
    object VersionLabel: TLabel
      Left = 16
      Top = 44
      Caption = 'Version 5.0, a stand-in IDE for design packages'
    end
    object CopyrightLabel: TLabel
      Left = 16
      Top = 64
      Caption = 'Built on the VCL50 class library stand-in'
    end
    object HomePageLabel: TLabel
      Left = 16
      Top = 92
      Caption = 'https://ide5.example.org/'
      Font.Color = clBlue
      Font.Style = [fsUnderline]
    end
  end
  object OKButton: TButton
    Left = 112
    Top = 138
    Width = 75
    Height = 25
    Cancel = True
    Caption = 'OK'
    Default = True
    ModalResult = 1
    TabOrder = 1
  end
end
