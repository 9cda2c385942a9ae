object AboutBox: TForm
  Left = 200
  Top = 108
  BorderStyle = bsDialog
  Caption = 'About QTV IDE Quillex Expert '
  ClientHeight = 140
  ClientWidth = 375
  Color = clBtnFace
  Font.Color = clBlack
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poOwnerFormCenter
  object OKButton: TButton
    Left = 155
    Top = 111
    Width = 75
    Height = 24
    Anchors = [akLeft, akBottom]
    Cancel = True
    Caption = 'OK'
    Default = True
    ModalResult = 2
    TabOrder = 0
  end
  object Panel1: TPanel
    Left = 3
    Top = 6
    Width = 368
    Height = 100
    Anchors = [akLeft, akTop, akRight, akBottom]
    BevelInner = bvRaised
    BevelOuter = bvLowered
    TabOrder = 1
    object ProgramIcon: TImage
      Left = 8
      Top = 10
      Width = 150
      Height = 76
      AutoSize = True
      Picture.ResourceName = ':/about/ProgramIcon.png'
      Transparent = True
    end
    object ProgramName: TLabel
      Left = 164
      Top = 12
      Width = 200
      Height = 35
      Alignment = taCenter
      AutoSize = False
      Caption = 'QTV IDE Quillex Expert '#13#10'v 1.21b'
      Font.Color = clNavy
      Font.Height = -13
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Copyright: TLabel
      Left = 178
      Top = 54
      Width = 140
      Height = 13
      Alignment = taCenter
      Caption = 'Copyright (C) 2001-2026 QTV'
    end
    object Label2: TLabel
      Left = 188
      Top = 68
      Width = 33
      Height = 13
      Caption = 'mailto:'
    end
    object Label3: TLabel
      Left = 222
      Top = 68
      Width = 98
      Height = 13
      Caption = 'quillex@example.com'
      Font.Color = clBlue
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsUnderline]
      ParentFont = False
    end
  end
end
