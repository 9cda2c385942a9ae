object DescribedForm: TDescribedForm
  Left = 252
  Top = 184
  BorderStyle = bsDialog
  Caption = 'Described'
  ClientHeight = 178
  ClientWidth = 327
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  Position = poOwnerFormCenter
  OnActivate = FormActivate
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object Memo1: TMemo
    Left = 0
    Top = 0
    Width = 327
    Height = 137
    Align = alClient
    Lines.Strings = (
      'first line'
      'second line')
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
    object Label1: TLabel
      Left = 8
      Top = 8
      Width = 100
      Height = 13
      Caption = 'someone@example.org'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clNavy
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsBold, fsUnderline]
      ParentFont = False
      OnDblClick = Label1DblClick
    end
    object Image1: TImage
      Left = 180
      Top = 4
      Width = 20
      Height = 20
      AutoSize = True
      Picture.ResourceName = ':/vcltests/Block.png'
      Transparent = True
    end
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
      OnClick = Button1Click
    end
  end
end
