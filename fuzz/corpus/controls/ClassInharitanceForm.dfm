object Form1: TForm
  Left = 196
  Top = 143
  Width = 354
  Height = 320
  Caption = 'Form1'
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Icon.ResourceName = ':/ClassInharitanceForm/Form1Icon.png'
  Position = poOwnerFormCenter
  object TreeView1: TTreeView
    Left = 0
    Top = 0
    Width = 346
    Height = 252
    Align = alClient
    Indent = 19
    TabOrder = 0
  end
  object Panel1: TPanel
    Left = 0
    Top = 252
    Width = 346
    Height = 41
    Align = alBottom
    BevelOuter = bvNone
    TabOrder = 1
    object Button1: TButton
      Left = 266
      Top = 10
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
