object Form2: TForm
  Left = 252
  Top = 184
  BorderStyle = bsDialog
  Caption = 'Form2'
  ClientHeight = 178
  ClientWidth = 327
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poOwnerFormCenter
  object Memo1: TMemo
    Left = 0
    Top = 0
    Width = 327
    Height = 137
    Align = alClient
    Lines.Strings = (
      '')
    TabOrder = 0
  end
  object Panel1: TPanel
    Left = 0
    Top = 137
    Width = 327
    Height = 41
    Align = alBottom
    BevelOuter = bvNone
    TabOrder = 1
    object Button1: TButton
      Left = 247
      Top = 6
      Width = 75
      Height = 25
      Anchors = [akRight, akBottom]
      Cancel = True
      Caption = 'Close'
      Default = True
      ModalResult = 2
      TabOrder = 0
    end
  end
end
